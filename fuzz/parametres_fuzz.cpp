// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The items of KOVAR.PRM from any content: never a failure, at most seventeen,
// nothing after the seventeenth read, and items written back quoted, one a
// line, read back as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "FichierParametres.h"
#include "Verifier.h"

namespace {

std::vector<std::string> Elements(const std::string& contenu) {
  try {
    return ElementsParametres(contenu);
  } catch (...) {
    Verifier(false, "aucun contenu ne fait échouer la lecture", contenu);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string contenu(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> elements = Elements(contenu);
  Verifier(elements.size() <= kElementsParametres, "au plus dix-sept éléments", contenu);

  if (elements.size() == kElementsParametres && !contenu.empty() && contenu.back() == '\n')
    Verifier(Elements(contenu + "\"9\",x\n,,\r\n\"") == elements, "la suite n'est pas lue",
             contenu);

  std::string reecrit;
  for (const std::string& element : elements) {
    if (element.find_first_of("\"\r\n") != std::string::npos) return 0;
    reecrit += "\"" + element + "\"\r\n";
  }
  Verifier(Elements(reecrit) == elements, "réécrits entre guillemets, relus à l'identique",
           contenu);
  return 0;
}
