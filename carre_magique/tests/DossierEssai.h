#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// A temporary program folder, removed with its contents at the end of the test.
class DossierEssai {
 public:
  DossierEssai() {
    std::string modele = (std::filesystem::temp_directory_path() / "carre_magique_XXXXXX").string();
    chemin_ = mkdtemp(modele.data());
  }
  ~DossierEssai() { std::filesystem::remove_all(chemin_); }
  DossierEssai(const DossierEssai&) = delete;
  DossierEssai& operator=(const DossierEssai&) = delete;

  // The folder as the program holds it, with its trailing separator.
  std::string repertoire() const { return chemin_.string() + "/"; }
  std::string fichier() const { return (chemin_ / "KOVAR.PRM").string(); }

  void Ecrire(const std::string& contenu) const {
    std::ofstream(fichier(), std::ios::binary) << contenu;
  }

 private:
  std::filesystem::path chemin_;
};

// The square 8 1 6 / 3 5 7 / 4 9 2 and its lines: rows, columns, diagonals.
inline const char* const kCarre =
    "8,1,6\n3,5,7\n4,9,2\n\"816\",\"357\",\"492\"\n\"834\",\"159\",\"672\"\n\"852\",\"654\"\n";
