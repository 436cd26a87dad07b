#pragma once

#include <array>
#include <cstdint>
#include <string>

// One game of "Tirs Croisés": a 5 x 5 grid of digits that the computer and the
// player take in turn, each bound to the row and the column of the cell that
// the other side took last. Standard C++ only; the window drives it.

// Cells reached by row and column, 1 to 5 each. A cell is free while its value
// is 1 to 9 and taken once it is 0.
class GrilleTirs {
 public:
  std::int16_t& operator()(int ligne, int colonne);
  std::int16_t operator()(int ligne, int colonne) const;

 private:
  std::array<std::int16_t, 25> cases_{};
};

// The beginning of the player's turn.
struct ResultatTour {
  bool peutJouer = false;
  std::string message;
  std::int16_t ligne = 0, colonne = 0;  // offered to the player
};

// The player's move on one cell.
struct ResultatCoupJoueur {
  bool accepte = false;
  std::int16_t valeur = 0;  // of the cell taken
  std::int16_t score = 0;   // the player's new total
};

// The computer's move.
struct ResultatCoupOrdinateur {
  std::string reflexion;  // shown first, replaced within the same step
  bool aJoue = false;
  std::int16_t ligne = 0, colonne = 0, valeur = 0;  // the cell taken
  std::int16_t score = 0;                           // the computer's new total
  std::string resultat;
};

class TirsCroises {
 public:
  GrilleTirs Grille;
  std::int16_t ScoreMoi = 0;
  std::int16_t ScoreVous = 0;
  bool PremierCoup = true;
  // 0 until the side concerned has taken a cell.
  std::int16_t LigneMoi = 0, ColonneMoi = 0;
  std::int16_t LigneAutorisee = 0, ColonneAutorisee = 0;
  std::int16_t LigneVous = 0, ColonneVous = 0;
  // Set once a side has been found unable to play. From then on the player's
  // moves are refused, so that nothing taken after the verdict can contradict it.
  bool PartieFinie = false;

  // 25 draws, row by row, each the integer part of a draw from 1 up to 10.
  void DistribuerGrille();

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
  ResultatCoupOrdinateur CoupOrdinateur();
  std::string Verdict() const;
};
