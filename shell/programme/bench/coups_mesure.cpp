// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's move timed on its engine alone, the same source built
// natively and for the browser, so that the two can be compared
// (shell/programme/site/bench/mesures.py). Never run by CTest.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Calculs.h"
#include "TirsCroises.h"

int main() {
  // Tirs Croisés' opening move, the costliest of the three (a look-ahead over
  // the player's replies), on seeded grids dealt beforehand; timed in bulk, as
  // a browser's clock is coarse, and the fastest of several runs kept, once
  // the browser's compiler has optimised the code and other work is away.
  constexpr int kGrilles = 1000, kTours = 20, kEssais = 15;
  AmorcerHasard(1);
  std::vector<TirsCroises> grilles(kGrilles);
  for (TirsCroises& jeu : grilles) jeu.DistribuerGrille();
  double meilleur = 1e300;
  int joues = 0;
  for (int essai = 0; essai < kEssais; ++essai) {
    joues = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (int tour = 0; tour < kTours; ++tour)
      for (const TirsCroises& grille : grilles) {
        TirsCroises jeu = grille;
        joues += jeu.CoupOrdinateur().issue == Issue::Joue;
      }
    const auto fin = std::chrono::steady_clock::now();
    meilleur =
        std::min(meilleur, std::chrono::duration<double, std::micro>(fin - debut).count() / joues);
  }
  std::printf("tirs_croises_coup_ordinateur_us %.3f (best of %d runs of %d moves)\n", meilleur,
              kEssais, joues);
}
