// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence, the draws made from it and the queue of imposed draws.

#include "Calculs.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>

#include "Echec.h"

namespace {

struct Hasard {
  std::mt19937 generateur{5489u};
  std::deque<float> imposes;
};

Hasard& LeHasard() {
  static Hasard hasard;
  return hasard;
}

}  // namespace

float TirageUniforme() {
  Hasard& h = LeHasard();
  if (!h.imposes.empty()) {
    const float r = h.imposes.front();
    h.imposes.pop_front();
    return r;
  }
  // 24 random bits scaled by 2^-24 are exact in a float and below 1.
  return static_cast<float>(h.generateur() >> 8) * 0x1p-24f;
}

double NombreAuHasard(double a, double b) {
  const double r = TirageUniforme();
  const double resultat = (b - a + 1) * r + a;
  if (!std::isfinite(resultat)) throw Echec(Echec::Genre::Depassement, "tirage hors limites");
  return resultat;
}

int EntierAuHasard(int n, int k) {
  // n * r and the sum with k are exact in a double, so this is floor(n * r) + k.
  return static_cast<int>(std::floor(NombreAuHasard(k, k + n - 1)));
}

void AmorcerHasard(std::uint64_t graine) {
  std::seed_seq suite{static_cast<std::uint32_t>(graine), static_cast<std::uint32_t>(graine >> 32)};
  LeHasard().generateur.seed(suite);
  LeHasard().imposes.clear();
}

void AmorcerHasardDepuisHorloge() {
  AmorcerHasard(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void ImposerTirages(std::vector<float> tirages) {
  LeHasard().imposes.assign(tirages.begin(), tirages.end());
}
