// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder: where the program, and KOVAR.PRM beside it, are found.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Essai.h"
#include "FichiersRepertoires.h"

namespace {

TEST(FichiersRepertoires, TheFolderEndsWithExactlyOneSeparator) {
  EXPECT_EQ(AvecSeparateurFinal("/"), "/");
  EXPECT_EQ(AvecSeparateurFinal("/opt/tolvane"), "/opt/tolvane/");
  const std::string dossier = CheminApplication();
  EXPECT_EQ(dossier.back(), '/');
  EXPECT_NE(dossier.substr(dossier.size() - 2), "//");
}

// KOVAR.PRM is looked for in the folder found here.
TEST(FichiersRepertoires, TheFolderOfTheProgramOrElseTheCurrentOne) {
  namespace fs = std::filesystem;
  DossierEssai dossier;
  const fs::path avant = fs::current_path();
  fs::current_path(dossier.repertoire());
  struct Cas {
    const char* programme;  // what the link points to; none: no link
    std::string attendu;
  };
  const Cas cas[] = {
      {"/opt/tolvane/tolvane", "/opt/tolvane/"},
      {"/tolvane", "/"},
      {nullptr, fs::current_path().string() + "/"},
  };
  for (const Cas& c : cas) {
    const fs::path lien = fs::path(dossier.repertoire()) / "programme";
    fs::remove(lien);
    if (c.programme) fs::create_symlink(c.programme, lien);
    EXPECT_EQ(CheminApplication(lien.string()), c.attendu) << (c.programme ? c.programme : "none");
  }
  fs::current_path(avant);
}

}  // namespace
