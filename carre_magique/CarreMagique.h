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
#include "Trait.h"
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
  std::string texteNombre;           // the current number as shown, taken before the comparison
  int ligne = 0;                     // the line taken, 0 for none
  QuiJoue camp = QuiJoue::Personne;  // the side credited with it
  bool partieFinie = false;          // the eighth line is taken
  std::string message;               // the result once the game is over; otherwise the turn passes
  // Told, not shown: the line taken and by whom ("Vous prenez la ligne 2"),
  // how its end cells are then named ("la ligne 2 prise par vous"), and once
  // the game is over the lines each side took.
  std::string annonce;
  std::string prise;
  std::string decompte;
};

// The player's move: no effect without a digit; refused when it cannot be
// made (with a message) or while the computer is to play (silently); else played.
struct CoupJoueur {
  Issue issue = Issue::SansEffet;
  std::string message;  // why it is refused
  int chiffre = 0;      // the digit played, whose button the window clears
  FinDeCoup fin;        // when played
};

// A start number, typed or drawn: accepted (played), or refused. A refused
// draw changes nothing; a refused typed number becomes the current one, as
// the window still shows it, and the start number is still to give.
struct Depart {
  Issue issue = Issue::Refuse;
  bool partieFinie = false;  // accepted once every line is taken: moves go on, taking none
  std::string message;       // why a typed one is refused; "A vous" after a draw
  std::string texteNombre;   // the number accepted, as shown
};

// The computer's move: refused when it is not the computer's turn.
struct CoupMachine {
  Issue issue = Issue::Refuse;
  std::string reflexion;  // shown first, replaced within the same step
  std::string message;    // "J'ai joué " with the sign and the digit
  FinDeCoup fin;
};

// A number compared with the untaken lines.
struct Comparaison {
  int ligne = 0;  // the lowest line made of its three digits, 0 for none
  // The number as the comparison reads it: a three-digit number loses its
  // minus sign while a line is left to compare.
  double nombre = 0;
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
  // Whether cell k, 0 to 24 row by row, is on the border, where lines end.
  static constexpr bool EstBordure(int k) { return k < 5 || k >= 20 || k % 5 == 0 || k % 5 == 4; }

  // What the game holds, read here; only its operations change it.
  const Valeur& Grille(int ligne, int colonne) const { return grille_(ligne, colonne); }
  const std::string& Lignes(int ligne) const { return lignes_(ligne); }  // kPrise once taken
  int Scores(int camp) const { return scores_(camp); }  // 1 the player, 2 the computer
  int LignesPrises() const { return lignesPrises_; }
  double Nombre() const { return nombre_; }
  std::int16_t Etat() const { return etat_; }  // -1 while choosing who begins, 0 once under way
  QuiJoue Trait() const { return trait_; }
  // Carried over from one game to the next.
  int JoueurCourant() const { return joueurCourant_; }
  int Chiffre() const { return chiffre_; }
  const std::string& Operation() const { return operation_; }
  int IndiceOperation() const { return indiceOperation_; }

  // Reads `repertoire` + "KOVAR.PRM" and starts a new game, asking who
  // begins. Throws ErreurParametres, leaving everything as it was, when the
  // file cannot give seventeen items.
  Debut NouvellePartie(const std::string& repertoire);

  // The choice of the player's next move, operation 0 to 3 and digit 0 to 8;
  // refused out of range.
  Issue ChoisirOperation(int indice);
  Issue ChoisirChiffre(int indice);
  // "Vous" or "Moi" chosen, by the player or by the game passing the turn.
  // Either side may be chosen at any time: "Moi" lets the computer play in the
  // player's stead. No effect for the side that already has the turn; asking
  // again for the start number is played all the same.
  Choix Choisir(QuiJoue camp);
  // Refused while the computer is to play in a game under way. Once played,
  // the turn passes from the player to the computer, and otherwise (nobody
  // chosen yet, or "Moi" chosen before a start number) to the player; a move
  // that ends the game keeps the turn where it was.
  CoupJoueur JouerCoup();
  // The number the player typed, before the game is under way; accepted, the
  // computer moves first on it. Made of a line's digits, it is refused but
  // becomes the current number all the same; one past a double changes nothing.
  Depart ValiderDepart(const std::string& texte);
  // Changes nothing.
  Comparaison ComparerLignes(double nombre) const;
  // The computer draws the start number when it was chosen to begin; accepted,
  // the player moves first on it.
  Depart TirerDepart();
  // The first move in search order that takes a line, changing nothing;
  // nothing when none does.
  std::optional<CalculChoisi> ChercherCoup() const;
  // Only on the computer's turn, in a game under way; then the player's turn.
  CoupMachine CoupOrdinateur();
  // A line as it is told: "la ligne 2", "la colonne C", "la diagonale de B2
  // à D4", by the board's column letters and row numbers.
  static std::string NomLigne(int ligne);
  // The lines each side took: "Vous 2 lignes : la ligne 2, la colonne C ;
  // moi 0 ligne".
  std::string Decompte() const;
  // The game as it stands, told on demand: whose turn, the number, the lines
  // of each side and those left.
  std::string Situation() const;
  // The result of a finished game, by the scores.
  std::string Resultat() const { return Resultat(Scores(1), Scores(2)); }
  static std::string Resultat(int vous, int moi);

  static constexpr const char* kDepartInvalide = "Chiffre de Départ invalide";

  bool operator==(const CarreMagique&) const = default;

 private:
  // The end of either side's move: the number compared with the lines left,
  // a line taken credited to the side that moved.
  FinDeCoup TerminerCoup();

  Plateau grille_;
  TableauDe1<std::string, 8> lignes_;
  TableauDe1<int, 2> scores_;
  TableauDe1<int, 8> prisePar_;  // the side that took each line, 0 while untaken
  int lignesPrises_ = 0;
  double nombre_ = 0;
  std::int16_t etat_ = -1;
  QuiJoue trait_ = QuiJoue::Personne;
  int joueurCourant_ = 1;
  int chiffre_ = 0;
  std::string operation_;
  int indiceOperation_ = 0;
};
