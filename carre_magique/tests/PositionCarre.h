#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Carré Magique" that the tests start from. Each is one a
// game reaches under the rules (a number made by moves, lines taken and
// credited to the side that took them, as many lines taken as points scored);
// this is the one place that sets a game's state other than through its
// operations.

#include <string>
#include <utility>
#include <vector>

#include "CarreMagique.h"

struct PositionCarre {
  // The number as the moves so far left it.
  static void Nombre(CarreMagique& jeu, double nombre) { jeu.nombre_ = nombre; }

  // Under way: the number at `nombre`, `camp` to move.
  static void EnCours(CarreMagique& jeu, double nombre, QuiJoue camp) {
    jeu.nombre_ = nombre;
    jeu.etat_ = 0;
    jeu.trait_ = camp;
  }

  // The side, 1 the player or 2 the computer, that made the last move.
  static void DernierCoupDe(CarreMagique& jeu, int camp) { jeu.joueurCourant_ = camp; }

  // Only these lines are left, with these texts (the file gives any); the
  // others are taken, the first `vous` of them by the player, the rest by the
  // computer.
  static void Restent(CarreMagique& jeu, const std::vector<std::pair<int, std::string>>& lignes,
                      int vous) {
    jeu.scores_ = {};
    jeu.prisePar_ = {};
    jeu.lignesPrises_ = 0;
    for (int k = 1; k <= 8; ++k) {
      jeu.lignes_(k) = CarreMagique::kPrise;
      for (const auto& [reste, texte] : lignes)
        if (reste == k) jeu.lignes_(k) = texte;
      if (jeu.lignes_(k) != CarreMagique::kPrise) continue;
      jeu.prisePar_(k) = jeu.lignesPrises_ < vous ? 1 : 2;
      jeu.scores_(jeu.prisePar_(k)) += 1;
      ++jeu.lignesPrises_;
    }
  }

  // These lines taken by `camp`, 1 the player or 2 the computer.
  static void Prises(CarreMagique& jeu, const std::vector<int>& lignes, int camp) {
    for (const int k : lignes) {
      jeu.lignes_(k) = CarreMagique::kPrise;
      jeu.prisePar_(k) = camp;
      jeu.scores_(camp) += 1;
      ++jeu.lignesPrises_;
    }
  }
};
