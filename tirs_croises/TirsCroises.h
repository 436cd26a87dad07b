#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game of "Tirs Croisés": a 5 x 5 grid of digits that the computer and the
// player take in turn, each bound to the row and the column of the cell that
// the other side took last. Standard C++ only; the window drives it.

#include <cstdint>
#include <optional>
#include <string>

#include "Issue.h"
#include "Tableaux.h"
#include "Trait.h"

// A cell is free while its value is 1 to 9 and taken once it is 0.
using GrilleTirs = Grille5x5<std::int16_t>;

// ---- Results ----

// The beginning of the player's turn: refused out of turn or after the
// verdict, no effect when it has begun already.
struct ResultatTour {
  Issue issue = Issue::Refuse;
  bool partieFinie = false;  // the player cannot play
  std::string message;
  std::string verdict;                  // once the game is over
  std::int16_t ligne = 0, colonne = 0;  // offered to the player
};

// The player's move on one cell: played, or refused (outside the offered row
// and column, a cell taken, out of turn, after the verdict), which the window
// shows in no way but tells with its reason. It never ends the game: the side
// to move next finds out whether it can.
struct ResultatCoupJoueur {
  Issue issue = Issue::Refuse;
  std::int16_t valeur = 0;  // of the cell taken
  std::int16_t score = 0;   // the player's new total
  // Told, not shown: "Vous prenez C3, valeur 7", or why the cell is refused,
  // "B4 refusée, vous pouvez jouer ligne 3 ou colonne C".
  std::string annonce;
  std::string prise;  // what the cell holds once taken: "prise par vous, 7"
};

// The computer's move: refused out of turn or after the verdict; played, when
// it takes a cell or finds it cannot, which ends the game.
struct ResultatCoupOrdinateur {
  std::string reflexion;  // shown first, replaced within the same step
  Issue issue = Issue::Refuse;
  bool partieFinie = false;  // it cannot play
  std::string verdict;
  std::int16_t ligne = 0, colonne = 0, valeur = 0;  // the cell taken
  std::int16_t score = 0;                           // the computer's new total
  std::string message;
  std::string annonce;  // told, not shown, after the message: "valeur 5"
  std::string prise;    // what the cell holds once taken: "prise par moi, 5"
};

// The cell the computer chooses.
struct CaseChoisie {
  int ligne = 0, colonne = 0;
};

// ---- The game ----

class TirsCroises {
 public:
  // What the game holds, read here; only its operations change it.
  std::int16_t Grille(int ligne, int colonne) const { return grille_(ligne, colonne); }
  std::int16_t ScoreMoi() const { return scoreMoi_; }
  std::int16_t ScoreVous() const { return scoreVous_; }
  bool PremierCoup() const { return premierCoup_; }
  // 0 until the side concerned has taken a cell.
  std::int16_t LigneMoi() const { return ligneMoi_; }
  std::int16_t ColonneMoi() const { return colonneMoi_; }
  std::int16_t LigneAutorisee() const { return ligneAutorisee_; }
  std::int16_t ColonneAutorisee() const { return colonneAutorisee_; }
  std::int16_t LigneVous() const { return ligneVous_; }
  std::int16_t ColonneVous() const { return colonneVous_; }
  // Set once a side has been found unable to play. From then on every move is
  // refused, so that nothing taken after the verdict can contradict it.
  bool PartieFinie() const { return partieFinie_; }
  // The computer opens. The player's turn begins once (TourCommence), then a
  // move of either side hands the turn to the other: neither side moves out of
  // turn, nor the computer twice in a row.
  QuiJoue Trait() const { return trait_; }
  bool TourCommence() const { return tourCommence_; }

  // 25 draws, row by row, each the integer part of a draw from 1 up to 10;
  // the computer opens.
  Debut DistribuerGrille();
  // "Vous" or "Moi" chosen, by the player or by the game passing the turn:
  // refused out of turn and after the verdict, no effect once the player's
  // turn has begun; else the player's turn (TourJoueur) or the computer's move
  // (CoupOrdinateur) follows.
  Choix Choisir(QuiJoue camp) const;

  static int IndexCase(int ligne, int colonne);
  static std::string LettreColonne(int colonne);
  // A cell as the game names it: column letter, then row number ("D2").
  static std::string NomCase(int ligne, int colonne);
  std::string LibelleCase(int ligne, int colonne) const;

  ResultatTour TourJoueur();
  // index 0 to 24, row by row.
  ResultatCoupJoueur CoupJoueur(int index);
  // Greedy with a one-move look-ahead: the highest value it may take, then
  // the cell that leaves the player the weakest best reply, then the first.
  // Nothing when every cell it may take is taken. Changes nothing.
  std::optional<CaseChoisie> ChercherCoup() const;
  ResultatCoupOrdinateur CoupOrdinateur();
  std::string Verdict() const;
  // The game as it stands, told on demand: whose turn, the row and column
  // offered, the totals and the cells left.
  std::string Situation() const;

  bool operator==(const TirsCroises&) const = default;

 private:
  // The player's or the computer's move on a free cell it may take: the cell
  // taken, its value added to the side's total, the turn to the other side.
  std::int16_t Prendre(int ligne, int colonne, std::int16_t& score, std::int16_t& ligneCamp,
                       std::int16_t& colonneCamp, QuiJoue suivant);

  GrilleTirs grille_;
  std::int16_t scoreMoi_ = 0;
  std::int16_t scoreVous_ = 0;
  bool premierCoup_ = true;
  std::int16_t ligneMoi_ = 0, colonneMoi_ = 0;
  std::int16_t ligneAutorisee_ = 0, colonneAutorisee_ = 0;
  std::int16_t ligneVous_ = 0, colonneVous_ = 0;
  bool partieFinie_ = false;
  QuiJoue trait_ = QuiJoue::Moi;
  bool tourCommence_ = false;
};
