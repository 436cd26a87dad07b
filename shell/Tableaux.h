#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrays the games number from 1: lists of lines and sides, and the
// 5 x 5 boards of "Carré Magique" and "Tirs Croisés".

#include <array>
#include <cstddef>
#include <stdexcept>

// N values numbered 1 to N.
template <class T, int N>
struct TableauDe1 {
  std::array<T, N> valeurs{};
  T& operator()(int i) { return valeurs.at(static_cast<std::size_t>(i - 1)); }
  const T& operator()(int i) const { return valeurs.at(static_cast<std::size_t>(i - 1)); }
  bool operator==(const TableauDe1&) const = default;
};

// Cells reached by row and column, 1 to 5 each from the top left.
template <class T>
struct Grille5x5 {
  std::array<T, 25> cases{};  // row by row

  T& operator()(int ligne, int colonne) { return cases[Case(ligne, colonne)]; }
  const T& operator()(int ligne, int colonne) const { return cases[Case(ligne, colonne)]; }
  bool operator==(const Grille5x5&) const = default;

  // The cell number, 0 to 24 row by row, which is also the index of the
  // cell's button in the windows.
  static std::size_t Case(int ligne, int colonne) {
    if (ligne < 1 || ligne > 5 || colonne < 1 || colonne > 5)
      throw std::out_of_range("case hors de la grille");
    return static_cast<std::size_t>((ligne - 1) * 5 + (colonne - 1));
  }
};
