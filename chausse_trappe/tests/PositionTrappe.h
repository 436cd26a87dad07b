#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Chausse Trappe" that the tests start from, each reached
// through the game's own operations: the secrets drawn as the rules draw them,
// then the moves of both sides, and earlier games of the run played out.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Essai.h"
#include "JeuTrappe.h"

struct PositionTrappe {
  // A game just started, the secrets drawn as the rules draw them, after the
  // games of `suite`.
  static JeuTrappe Partie(int secretJoueur, int secretProgramme, JeuTrappe suite = {}) {
    ImposerTirages({TirageDonnant(secretJoueur, 80, 20), TirageDonnant(secretProgramme, 80, 20)});
    suite.NouvellePartie();
    return suite;
  }

  // A game played by these moves, separated by blanks: "M" the computer's
  // move (the player passing, when its turn has come), "+5" the player's turn
  // begun and its move. Every move must be played.
  static JeuTrappe Joue(int secretJoueur, int secretProgramme, std::string_view coups,
                        JeuTrappe suite = {}) {
    JeuTrappe jeu = Partie(secretJoueur, secretProgramme, suite);
    while (!coups.empty()) {
      const std::size_t fin = coups.find(' ');
      const std::string_view coup = coups.substr(0, fin);
      coups.remove_prefix(fin == std::string_view::npos ? coups.size() : fin + 1);
      if (coup.empty()) continue;
      ResultatTrappe resultat;
      if (coup == "M") {
        if (jeu.Trait() == QuiJoue::Vous && !jeu.TourCommence()) jeu.TourDuJoueur();
        resultat = jeu.CoupDuProgramme();
      } else {
        jeu.TourDuJoueur();
        const int operation = static_cast<int>(std::string_view("+-*/").find(coup[0])) + 1;
        resultat = jeu.CoupDuJoueur(coup[1] - '0', operation);
      }
      if (resultat.issue != Issue::Joue) throw std::logic_error("refused: " + std::string(coup));
    }
    return jeu;
  }

  // 45 and 60 the secrets; the computer began, seventeen moves are played and
  // the number is 40. The player is to move, with only its digit 5 left.
  static JeuTrappe DixSeptCoups() {
    return Joue(45, 60, "M *4 M /9 M -7 M /6 M +8 M +3 M /2 M +1 M");
  }

  // 21 and 50 the secrets; the computer began and has played its nine digits,
  // the player passing all but twice, and the number is 53. The player is to
  // move, its digit 1 and 3 played.
  static JeuTrappe NeufChiffresDeLaMachine() { return Joue(21, 50, "M /3 M M M +1 M M M M M"); }

  // A run whose first game (41 and 55 the secrets) went to the proposals and
  // was judged: the player's exact "55" against the computer's 80 scores 3 to
  // 0, and the player's results there stay in the history.
  static JeuTrappe Suite() {
    JeuTrappe jeu = Joue(41, 55, "M +2 M /9 M /8 M -7 M /6 M -3 M *5 M +4 M *1 M");
    jeu.JugerPropositions("55");
    if (jeu.Historique() != kHistoriqueSuite || jeu.Joueur().Score != 3)
      throw std::logic_error("the first game did not go as planned");
    return jeu;
  }
  static constexpr std::array<std::int64_t, 10> kHistoriqueSuite = {0, 12, 6,   6,   35,
                                                                    6, 21, 315, 161, 160};

  // Flags 1 for the digits played, those not listed, as a side keeps them.
  static std::array<std::int16_t, 10> ChiffresJoues(const std::vector<int>& libres) {
    std::array<std::int16_t, 10> joues{};
    joues.fill(1);
    joues[0] = 0;
    for (const int d : libres) joues[static_cast<std::size_t>(d)] = 0;
    return joues;
  }
};
