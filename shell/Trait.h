#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whose turn it is, and what choosing a side leads to, in the same words for
// every game.

#include <cstdint>
#include <string>

#include "Issue.h"

// The side to move. Vous and Moi are also the indices of the two option
// buttons that carry the turn in every game window.
enum class QuiJoue : std::int16_t {
  Personne = -1,  // a new game, nobody chosen yet
  Vous = 0,
  Moi = 1,
};

// What choosing a side leads to, for the window to carry out.
enum class Suite {
  Rien,          // refused or without effect: the side that has the turn stays selected
  DonnerDepart,  // the player is asked for the start number (the message says so)
  TirerDepart,   // the computer draws the start number
  AVous,         // the player's turn
  AMoi,          // the computer's move
};

// The answer of every engine's Choisir(QuiJoue): its issue and what follows.
struct Choix {
  Issue issue = Issue::Refuse;
  Suite suite = Suite::Rien;
  std::string message;

  bool operator==(const Choix&) const = default;
};

// A new game dealt or set out: played, with the message that opens it.
struct Debut {
  Issue issue = Issue::Joue;
  std::string message;

  bool operator==(const Debut&) const = default;
};
