#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the games share: the draw that gives a number, the fixture
// that puts the number format and the draws back, the refusal tables, and a
// temporary program folder. Each game's own helpers sit in its tests folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Calculs.h"
#include "Issue.h"
#include "Nombres.h"

// ---- Random draws ----

// The draw r for which floor(r * n) + k gives v: the middle of v's share.
inline float TirageDonnant(int v, int n, int k) {
  return static_cast<float>((v - k + 0.5) / n);
}

// For engine and window tests: whatever a test sets, the next one finds the number format
// of a fresh run and no draw left imposed.
class Essai : public ::testing::Test {
 protected:
  void TearDown() override {
    DefinirFormatUtilisateur({});
    ImposerTirages({});
  }
};

// ---- Refusals ----

// One row of a game's refusal table: a position, an operation tried on it, and
// the issue it must give.
template <class Jeu>
struct CasDeRefus {
  const char* nom;
  std::function<void(Jeu&)> preparer;
  std::function<Issue(Jeu&)> operation;
  Issue issue;
};

// Each case on a copy of `depart`: the issue expected, and the game left
// exactly as it was (what a refused or idle operation promises).
template <class Jeu>
void VerifierRefus(const Jeu& depart, const std::vector<CasDeRefus<Jeu>>& cas) {
  for (const CasDeRefus<Jeu>& c : cas) {
    SCOPED_TRACE(c.nom);
    Jeu jeu = depart;
    c.preparer(jeu);
    const Jeu avant = jeu;
    EXPECT_EQ(c.operation(jeu), c.issue);
    EXPECT_EQ(jeu, avant);
    ImposerTirages({});
  }
}

// ---- Program folders ----

// A temporary program folder, removed with its contents at the end of the test.
class DossierEssai {
 public:
  DossierEssai() {
    std::string modele = (std::filesystem::temp_directory_path() / "tolvane_XXXXXX").string();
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
