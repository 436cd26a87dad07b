// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrays numbered from 1: where each value lands, and no reach outside them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "Tableaux.h"

namespace {

TEST(Tableaux, NumberedFromOneWithNothingOutside) {
  TableauDe1<int, 8> lignes;
  lignes(1) = 7;
  lignes(8) = 9;
  EXPECT_EQ(lignes.valeurs.front(), 7);
  EXPECT_EQ(lignes.valeurs.back(), 9);
  for (int i : {0, 9}) EXPECT_THROW(lignes(i), std::out_of_range) << i;

  Grille5x5<int> grille;
  grille(1, 5) = 3;
  grille(2, 1) = 4;
  grille(5, 5) = 5;
  EXPECT_EQ(grille.cases[4], 3);  // row by row
  EXPECT_EQ(grille.cases[5], 4);
  EXPECT_EQ(grille.cases[24], 5);
  const std::pair<int, int> dehors[] = {{0, 1}, {6, 1}, {1, 0}, {1, 6}};
  for (const auto& [ligne, colonne] : dehors)
    EXPECT_THROW(grille(ligne, colonne), std::out_of_range) << ligne << "," << colonne;
}

}  // namespace
