#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whose turn it is, in the same words for the three games.

#include <cstdint>

// The side to move. Vous and Moi are also the indices of the two option
// buttons that carry the turn in every game window.
enum class QuiJoue : std::int16_t {
  Personne = -1,  // a new game, nobody chosen yet
  Vous = 0,
  Moi = 1,
};
