#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the skeleton game: one shared number that each side raises by
// 1, 2 or 3 in turn; whoever makes 21 wins. Standard C++ only; the window
// shows what the operations return.

#include <string>

#include "Issue.h"
#include "Trait.h"

// A move of either side: refused out of turn, after the end or past 21.
struct CoupSquelette {
  Issue issue = Issue::Refuse;
  bool partieFinie = false;  // the move made 21
  std::string message;       // the computer's move, or the winner
  int ajout = 0;             // what was added

  bool operator==(const CoupSquelette&) const = default;
};

class Squelette {
 public:
  static constexpr int kBut = 21;

  // Only the engine changes the game: the window reads it here.
  int Nombre() const { return nombre_; }
  QuiJoue Trait() const { return trait_; }
  bool PartieFinie() const { return partieFinie_; }

  // Nobody has the turn until a side is chosen.
  Debut NouvellePartie();
  // "Vous" or "Moi" chosen, by the player or by the game passing the turn:
  // refused after the end and for the side that has not the turn; at the
  // start either side may begin.
  Choix Choisir(QuiJoue camp) const;
  // ajout 1 to 3; then the computer's turn.
  CoupSquelette CoupJoueur(int ajout);
  // It leaves a multiple of 4 short of 21 when it can, else adds 1; then the
  // player's turn.
  CoupSquelette CoupOrdinateur();

  bool operator==(const Squelette&) const = default;

 private:
  // The move of `camp`, the rules already checked.
  CoupSquelette Ajouter(QuiJoue camp, int ajout);

  int nombre_ = 0;
  QuiJoue trait_ = QuiJoue::Personne;
  bool partieFinie_ = false;
};
