#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "FichierParametres.h"
#include "Operations.h"
#include "Valeur.h"

// Carré Magique: a 3 x 3 magic square in the middle of a 5 x 5 board. The
// player (side 1) and the computer (side 2) change one current number in turn;
// a number made of the three digits of a row, column or diagonal takes it.
// Standard C++ only: the window shows what these operations return.

// Arrays numbered from 1, as the game numbers its lines and sides.
template <class T, int N>
struct TableauDe1 {
  std::array<T, N> valeurs{};
  T& operator()(int i) { return valeurs.at(static_cast<std::size_t>(i - 1)); }
  const T& operator()(int i) const { return valeurs.at(static_cast<std::size_t>(i - 1)); }
};

// The board, rows and columns numbered 1 to 5 from the top left.
struct Plateau {
  std::array<Valeur, 25> cases;
  Valeur& operator()(int ligne, int colonne) { return cases.at(Case(ligne, colonne)); }
  const Valeur& operator()(int ligne, int colonne) const { return cases.at(Case(ligne, colonne)); }
  // The cell number, 0 to 24, which is also the index of the cell's button.
  static std::size_t Case(int ligne, int colonne) {
    return static_cast<std::size_t>((ligne - 1) * 5 + (colonne - 1));
  }
};

// The end of a move, for the window to show.
struct FinDeCoup {
  std::string texteNombre;  // the current number as shown, taken before the comparison
  int ligne = 0;            // the line taken, 0 for none
  int camp = 0;             // the side credited with it
  std::string resultat;     // the result when the game is over; empty: the turn passes
  bool partieFinie() const { return !resultat.empty(); }
};

struct CoupJoueur {
  enum class Issue { SansEffet, Refuse, Joue };
  Issue issue = Issue::SansEffet;
  std::string message;  // when refused
  int chiffre = 0;      // the digit played, whose button the window clears
  FinDeCoup fin;        // when played
};

struct Depart {
  bool accepte = false;
  std::string message;  // when refused
};

struct CoupMachine {
  std::string message;  // "J'ai joué " with the sign and the digit
  FinDeCoup fin;
};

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
  bool TirerDepart();
  CoupMachine CoupOrdinateur();
};
