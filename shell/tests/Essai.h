#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the games share: the draw that gives a number, the fixture
// that puts the number format and the draws back, a temporary program folder
// for KOVAR.PRM, and the boards and messages several tests use.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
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

// ---- Carré Magique ----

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

// ---- Chausse Trappe ----

inline const std::string kTousJoues =
    "Tous les chiffres on été joués, Essayez de deviner mon nombre secret";

// ---- Tirs Croisés ----

// The rows of a grid, top to bottom.
using LignesDeGrille = std::array<std::array<int, 5>, 5>;

// The grid of the worked example.
inline const LignesDeGrille kExemple = {
    {{3, 9, 2, 5, 1}, {4, 6, 7, 8, 8}, {2, 3, 9, 4, 5}, {1, 2, 3, 4, 5}, {6, 8, 7, 6, 5}}};

// The 25 draws that deal exactly these rows.
inline std::vector<float> TiragesDeGrille(const LignesDeGrille& lignes) {
  std::vector<float> tirages;
  for (const auto& ligne : lignes)
    for (int d : ligne) tirages.push_back(TirageDonnant(d, 9, 1));
  return tirages;
}
