#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Carré Magique": the board and its lines, the player's and the
// computer's moves, and the results the window shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "FichierParametres.h"
#include "Issue.h"
#include "Operations.h"
#include "Tableaux.h"
#include "Valeur.h"

// A 3 x 3 magic square in the middle of a 5 x 5 board. The player (side 1)
// and the computer (side 2) change one current number in turn; a number made
// of the three digits of a row, column or diagonal takes it. Standard C++
// only: the window shows what these operations return.

// The board, rows and columns numbered 1 to 5 from the top left.
using Plateau = Grille5x5<Valeur>;

// ---- Results ----

// The end of a move, for the window to show.
struct FinDeCoup {
  std::string texteNombre;   // the current number as shown, taken before the comparison
  int ligne = 0;             // the line taken, 0 for none
  int camp = 0;              // the side credited with it
  bool partieFinie = false;  // the eighth line is taken
  std::string message;       // the result once the game is over; otherwise the turn passes
};

struct CoupJoueur {
  Issue issue = Issue::SansEffet;
  std::string message;  // when refused
  int chiffre = 0;      // the digit played, whose button the window clears
  FinDeCoup fin;        // when played
};

// A start number, typed or drawn: played when accepted.
struct Depart {
  Issue issue = Issue::Refuse;
  std::string message;  // when a typed one is refused
};

struct CoupMachine {
  std::string message;  // "J'ai joué " with the sign and the digit
  FinDeCoup fin;
};

// The computer's move that takes a line.
struct CalculChoisi {
  int operation = 0;  // 1 to 4, "+-*/"
  int chiffre = 0;
  double nombre = 0;  // the number it makes, as the comparison leaves it
};

// ---- The game ----

class CarreMagique {
 public:
  static constexpr const char* kPrise = "...";
  // The two border cells at the ends of each line, painted by the side that takes it.
  static constexpr std::array<std::pair<int, int>, 8> kCasesDeLigne = {
      {{5, 9}, {10, 14}, {15, 19}, {1, 21}, {2, 22}, {3, 23}, {0, 24}, {4, 20}}};
  static std::pair<int, int> CasesDeLigne(int ligne) {
    return kCasesDeLigne.at(static_cast<std::size_t>(ligne - 1));
  }

  Plateau Grille;
  TableauDe1<std::string, 8> Lignes;
  TableauDe1<int, 2> Scores;
  int LignesPrises = 0;
  double Nombre = 0;
  std::int16_t Etat = -1;  // -1 while choosing who begins, 0 once under way
  // Carried over from one game to the next.
  int JoueurCourant = 1;
  int Chiffre = 0;
  std::string Operation;
  int IndiceOperation = 0;

  // Reads `repertoire` + "KOVAR.PRM" and starts a new game. Throws
  // ErreurParametres, leaving everything as it was, when the file cannot give
  // seventeen items.
  void NouvellePartie(const std::string& repertoire);

  void ChoisirOperation(int indice);
  void ChoisirChiffre(int indice);
  CoupJoueur JouerCoup();
  Depart ValiderDepart(const std::string& texte);
  int ComparerLignes();
  FinDeCoup TerminerCoup();
  Depart TirerDepart();
  // The first move in search order that takes a line, changing nothing;
  // nothing when none does.
  std::optional<CalculChoisi> ChercherCoup() const;
  CoupMachine CoupOrdinateur();

  bool operator==(const CarreMagique&) const = default;
};
