#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Chausse Trappe" that the tests start from. Each is one a
// run reaches under the rules (secrets from 20 to 99, digits played once,
// scores and history carried over from earlier games); this is the one place
// that sets a game's state other than through its operations.

#include <array>
#include <cstdint>
#include <vector>

#include "Essai.h"
#include "JeuTrappe.h"

struct PositionTrappe {
  // A game just started, the secrets drawn as the rules draw them.
  static JeuTrappe Partie(int secretJoueur, int secretProgramme, JeuTrappe jeu = {}) {
    ImposerTirages({TirageDonnant(secretJoueur, 80, 20), TirageDonnant(secretProgramme, 80, 20)});
    jeu.NouvellePartie();
    return jeu;
  }

  // Under way after `coups` moves: the number at `nombre`, the player to move.
  static JeuTrappe EnJeu(int secretJoueur, int secretProgramme, std::int64_t nombre, int coups,
                         JeuTrappe suite = {}) {
    JeuTrappe jeu = Partie(secretJoueur, secretProgramme, suite);
    jeu.nombreCalcul_ = nombre;
    jeu.nombreCoups_ = coups;
    return jeu;
  }

  // The computer has played every digit but these.
  static void SeulsLibres(JeuTrappe& jeu, const std::vector<int>& chiffres) {
    jeu.programme_.ChiffreJoue = ChiffresJoues(chiffres);
  }

  // Earlier games of the run: their scores, and the history they left.
  static JeuTrappe Suite(int scoreJoueur, int scoreProgramme,
                         const std::array<std::int64_t, 10>& historique = {}) {
    JeuTrappe jeu;
    jeu.joueur_.Score = scoreJoueur;
    jeu.programme_.Score = scoreProgramme;
    jeu.historique_ = historique;
    return jeu;
  }

  // The guessing stage, the player's results being `historique`.
  static JeuTrappe Propositions(int secretJoueur, int secretProgramme,
                                const std::array<std::int64_t, 10>& historique,
                                JeuTrappe suite = {}) {
    JeuTrappe jeu = Partie(secretJoueur, secretProgramme, suite);
    jeu.historique_ = historique;
    jeu.nombreCoups_ = 18;
    jeu.TousLesChiffresJoues();
    return jeu;
  }

  // Flags 1 for the digits played, those not listed.
  static std::array<std::int16_t, 10> ChiffresJoues(const std::vector<int>& libres) {
    std::array<std::int16_t, 10> joues{};
    joues.fill(1);
    joues[0] = 0;
    for (const int d : libres) joues[static_cast<std::size_t>(d)] = 0;
    return joues;
  }
};
