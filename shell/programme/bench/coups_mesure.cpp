// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's move timed on its engine alone, the same source built
// natively and for the browser, so that the two can be compared
// (shell/programme/site/bench/mesures.py). Never run by CTest.

#include <chrono>
#include <cstdio>
#include <vector>

#include "Calculs.h"
#include "TirsCroises.h"

int main() {
  // Tirs Croisés' opening move, the costliest of the three (a look-ahead over
  // the player's replies), on seeded grids dealt beforehand; timed in bulk, as
  // a browser's clock is coarse.
  constexpr int kGrilles = 1000, kTours = 20;
  AmorcerHasard(1);
  std::vector<TirsCroises> grilles(kGrilles);
  for (TirsCroises& jeu : grilles) jeu.DistribuerGrille();
  int joues = 0;
  const auto debut = std::chrono::steady_clock::now();
  for (int tour = 0; tour < kTours; ++tour)
    for (const TirsCroises& grille : grilles) {
      TirsCroises jeu = grille;
      joues += jeu.CoupOrdinateur().issue == Issue::Joue;
    }
  const auto fin = std::chrono::steady_clock::now();
  std::printf("tirs_croises_coup_ordinateur_us %.3f (%d moves)\n",
              std::chrono::duration<double, std::micro>(fin - debut).count() / joues, joues);
}
