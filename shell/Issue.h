#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What became of a move, in the same words for the three games. Each result
// of an engine operation says it with these fields, where they apply (a
// refused or idle operation leaves the engine exactly as it was):
//   Issue issue        — the move had no effect, was refused or was played;
//   bool partieFinie   — the game is over after this operation;
//   std::string message — the text for the window's message line.

enum class Issue {
  SansEffet,  // nothing to play: nothing changed and nothing is said
  Refuse,     // not allowed: nothing changed; `message` says why, when the game says so
  Joue,       // played: a move made, or a side found unable to move, which ends the game
};
