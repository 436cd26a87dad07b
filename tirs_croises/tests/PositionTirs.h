#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Tirs Croisés" that the tests start from, each reached
// through the game's own operations: a grid dealt by imposed draws, the
// computer's opening, then the player's cells, each answered by the computer.

#include <stdexcept>
#include <string>
#include <vector>

#include "EssaiTirs.h"
#include "TirsCroises.h"

struct PositionTirs {
  // A grid dealt with these rows, the computer's opening, then the player's
  // cells named in `cases` ("E3"), each answered by the computer: the
  // player's turn, not yet begun.
  static TirsCroises AuJoueur(const LignesDeGrille& lignes, const std::vector<std::string>& cases) {
    TirsCroises jeu = AuProgramme(lignes, cases);
    Repondre(jeu);  // the opening, when no cell is named
    return jeu;
  }

  // The same without the computer's answer to the last cell: the computer's
  // turn. With no cell at all, the grid just dealt, the computer to open.
  static TirsCroises AuProgramme(const LignesDeGrille& lignes,
                                 const std::vector<std::string>& cases) {
    ImposerTirages(TiragesDeGrille(lignes));
    TirsCroises jeu;
    jeu.DistribuerGrille();
    if (cases.empty()) return jeu;
    Repondre(jeu);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (i > 0) Repondre(jeu);
      const int ligne = cases[i][1] - '0', colonne = cases[i][0] - 'A' + 1;
      if (jeu.Grille(ligne, colonne) == 0 || jeu.TourJoueur().issue != Issue::Joue ||
          jeu.CoupJoueur(TirsCroises::IndexCase(ligne, colonne)).issue != Issue::Joue)
        throw std::logic_error("the player cannot take " + cases[i]);
    }
    return jeu;
  }

 private:
  // The computer's move, which must take a cell.
  static void Repondre(TirsCroises& jeu) {
    const ResultatCoupOrdinateur coup = jeu.CoupOrdinateur();
    if (coup.issue != Issue::Joue || coup.partieFinie)
      throw std::logic_error("the computer did not take a cell");
  }
};
