// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer: runs a fuzz target once on every file of the folders or
// files named on the command line, so that CTest replays the committed corpus.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> fichiers;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path chemin(argv[i]);
    if (std::filesystem::is_directory(chemin)) {
      for (const auto& entree : std::filesystem::directory_iterator(chemin))
        if (entree.is_regular_file()) fichiers.push_back(entree.path());
    } else {
      fichiers.push_back(chemin);
    }
  }
  for (const auto& fichier : fichiers) {
    std::ifstream entree(fichier, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(entree)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::printf("%zu entrées rejouées\n", fichiers.size());
  return fichiers.empty() ? 1 : 0;
}
