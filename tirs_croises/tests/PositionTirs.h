#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Tirs Croisés" that the tests start from. Each is one a
// game reaches under the rules (cells taken in turn, each side bound to the
// other's last cell, totals of the cells taken); this is the one place that
// sets a game's state other than through its operations.

#include <cstdint>

#include "Essai.h"
#include "TirsCroises.h"

struct PositionTirs {
  // The player's turn, not yet begun, on a grid dealt with these rows once the
  // computer has taken (ligneMoi, colonneMoi) and made its total `scoreMoi`.
  static TirsCroises AuJoueur(const LignesDeGrille& lignes, int ligneMoi, int colonneMoi,
                              int scoreMoi = 0, int scoreVous = 0) {
    TirsCroises jeu = Grille(lignes, scoreMoi, scoreVous);
    jeu.grille_(ligneMoi, colonneMoi) = 0;
    jeu.ligneMoi_ = static_cast<std::int16_t>(ligneMoi);
    jeu.colonneMoi_ = static_cast<std::int16_t>(colonneMoi);
    jeu.trait_ = QuiJoue::Vous;
    return jeu;
  }

  // The computer's turn: these rows left (0 for a taken cell) once the player
  // has taken (ligneVous, colonneVous), answering the computer's last cell
  // (ligneMoi, colonneMoi) when one is given.
  static TirsCroises AuProgramme(const LignesDeGrille& lignes, int ligneVous, int colonneVous,
                                 int scoreMoi = 0, int scoreVous = 0, int ligneMoi = 0,
                                 int colonneMoi = 0) {
    TirsCroises jeu = Grille(lignes, scoreMoi, scoreVous);
    jeu.ligneVous_ = static_cast<std::int16_t>(ligneVous);
    jeu.colonneVous_ = static_cast<std::int16_t>(colonneVous);
    jeu.ligneMoi_ = jeu.ligneAutorisee_ = static_cast<std::int16_t>(ligneMoi);
    jeu.colonneMoi_ = jeu.colonneAutorisee_ = static_cast<std::int16_t>(colonneMoi);
    jeu.trait_ = QuiJoue::Moi;
    return jeu;
  }

 private:
  static TirsCroises Grille(const LignesDeGrille& lignes, int scoreMoi, int scoreVous) {
    TirsCroises jeu;
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 5; ++c)
        jeu.grille_(r, c) = static_cast<std::int16_t>(lignes[r - 1][c - 1]);
    jeu.premierCoup_ = false;
    jeu.scoreMoi_ = static_cast<std::int16_t>(scoreMoi);
    jeu.scoreVous_ = static_cast<std::int16_t>(scoreVous);
    return jeu;
  }
};
