#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operations' signs, shared by the two games that calculate.

#include <string>

// The four operations of the games, numbered 1 to 4 in this order; their
// option buttons carry the indices 0 to 3.
inline constexpr const char* kSignes = "+-*/";

// The sign of operation 1 to 4.
inline std::string Signe(int operation) {
  return std::string(1, kSignes[operation - 1]);
}

// `nombre` changed by operation 1 to 4 with `chiffre`; each game divides in
// its own way (`diviser`), which also answers any operation past 3.
template <class Nombre, class Diviser>
Nombre Operer(int operation, Nombre nombre, int chiffre, Diviser diviser) {
  switch (operation) {
    case 1:
      return nombre + chiffre;
    case 2:
      return nombre - chiffre;
    case 3:
      return nombre * chiffre;
    default:
      return diviser(nombre, chiffre);
  }
}
