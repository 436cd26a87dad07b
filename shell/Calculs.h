#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's one random sequence. `AmorcerHasardDepuisHorloge` runs once at
// start; tests seed it with `AmorcerHasard` or queue exact draws.

#include <cstdint>
#include <vector>

// A single real r, 0 <= r < 1, with 24 bits of resolution.
float TirageUniforme();

// a + (b - a + 1) * r, not rounded: a <= result < b + 1 for a <= b.
double NombreAuHasard(double a, double b);

// floor(r * n) + k: a whole number from k to k + n - 1, each equally likely.
// The games' every integer draw, n up to a few thousand.
int EntierAuHasard(int n, int k);

void AmorcerHasard(std::uint64_t graine);
void AmorcerHasardDepuisHorloge();

// Makes the next draws return these values, in order, before the sequence
// resumes. For tests that need an exact draw.
void ImposerTirages(std::vector<float> tirages);
