#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Chausse Trappe": a race to each side's secret number on one
// shared calculation number, then a guessing stage. Standard C++ only; the
// window reads the fields and the results of the operations.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Issue.h"
#include "Trait.h"

// ---- Sides, stages and results ----

// One side of the game.
struct Camp {
  int NombreSecret = 0;
  // Flag d is 1 once digit d is played in this game; index 0 is not used.
  std::array<std::int16_t, 10> ChiffreJoue{};
  int Score = 0;  // adds up over the whole run

  bool operator==(const Camp&) const = default;
};

enum EtapeTrappe : std::int16_t { EtapeJeu = 0, EtapePropositions = 1, EtapeFinie = 2 };

// What an operation did, for the window to show: its issue, the stage changes
// it made, and the message line when it speaks.
struct ResultatTrappe {
  Issue issue = Issue::Refuse;
  bool tousLesChiffresJoues = false;  // the guessing stage began
  bool partieFinie = false;           // the game ended
  std::string message;
  // Told, not shown: after the message, the number for calculation after
  // every move, changed or not, with the computer's move when the guessing
  // stage's message stands in its place, and a new game's secret number; the
  // start of the player's first turn; before the verdict, the proposal judged.
  std::string annonce;
};

struct CoupChoisi {
  int chiffre = 0;
  int operation = 0;  // 1 "+", 2 "-", 3 "*", 4 "/"
  std::int64_t resultat = 0;
};

// What the box of the secret number says by ear in the guessing stage, after
// its name and text: it still shows the player's own secret.
inline constexpr char kCaseProposition[] =
    "montre encore votre nombre secret : tapez à sa place votre proposition";

// ---- The game ----

class JeuTrappe {
 public:
  // What the game holds, read here; only its operations change it.
  const Camp& Joueur() const { return joueur_; }
  const Camp& Programme() const { return programme_; }
  std::int64_t NombreCalcul() const { return nombreCalcul_; }
  int NombreCoups() const { return nombreCoups_; }
  // The number after the player's moves.
  const std::array<std::int64_t, 10>& Historique() const { return historique_; }
  int RangHistorique() const { return rangHistorique_; }
  EtapeTrappe Etape() const { return etape_; }
  const std::string& Message() const { return message_; }
  // Whose turn it is, and whether the player's has begun (the history index
  // moved on). Nobody is chosen in a new game; a move hands the turn to the
  // other side, and the end of a game leaves it with the player.
  QuiJoue Trait() const { return trait_; }
  bool TourCommence() const { return tourCommence_; }

  bool operator==(const JeuTrappe&) const = default;

  // nombre + - * / chiffre; the division rounds down, toward minus infinity.
  // Throws std::invalid_argument for a digit outside 1..9 or an operation
  // outside 1..4.
  static std::int64_t Appliquer(std::int64_t nombre, int chiffre, int operation);

  ResultatTrappe NouvellePartie();
  // "Vous" or "Moi" chosen, by the player or by the game passing the turn:
  // what follows is the player's turn (TourDuJoueur) or the computer's move
  // (CoupDuProgramme), each guarded as said there.
  Choix Choisir(QuiJoue camp) const;
  // The player's turn begins, once: no effect when it has begun already,
  // refused while the computer is to play or once the game is over.
  ResultatTrappe TourDuJoueur();
  // Refused outside EtapeJeu and while the computer is to play. Then the turn
  // goes to the computer, unless the secret is reached.
  ResultatTrappe CoupDuJoueur(int chiffre, int operation);

  // The computer's move closest to its secret; nothing when every digit of
  // the computer is played.
  std::optional<CoupChoisi> ChercherCoup() const;
  // The same search from any number, toward any secret, with the digits
  // flagged in `chiffreJoue` (index 1 to 9) already played.
  static std::optional<CoupChoisi> ChercherCoup(std::int64_t nombre, int secret,
                                                const std::array<std::int16_t, 10>& chiffreJoue);
  // The computer begins, answers, or plays when the player passes; refused
  // twice in a row (before the player's turn has begun) and once the game is
  // over (EtapeFinie). Then the player's turn, to begin.
  ResultatTrappe CoupDuProgramme();

  // Judges the player's proposal as typed against the computer's own; only
  // in the guessing stage, so a game is judged once.
  ResultatTrappe JugerPropositions(const std::string& texte);

  // The game as it stands, told on demand, with the digit and operation the
  // player has chosen for the next move (0 for none).
  std::string Situation(int chiffreChoisi, int operationChoisie) const;
  std::string AnnonceNombre() const;

 private:
  void TousLesChiffresJoues();
  void FinDePartie();

  // Every side plays each digit once, so at most nineteen moves apply in a
  // game: 64 bits hold every reachable number, and the sum of the history,
  // exactly.
  Camp joueur_;
  Camp programme_;
  std::int64_t nombreCalcul_ = 0;
  int nombreCoups_ = 0;
  std::array<std::int64_t, 10> historique_{};
  int rangHistorique_ = 0;
  EtapeTrappe etape_ = EtapeJeu;
  std::string message_;
  QuiJoue trait_ = QuiJoue::Personne;
  bool tourCommence_ = false;
};
