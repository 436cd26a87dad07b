#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of Tirs Croisés share: grids, the worked example's, and the
// draws that deal them.

#include <array>
#include <vector>

#include "Essai.h"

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
