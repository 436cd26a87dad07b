// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game's rules: the turn, the moves, the computer's choice, the
// end, and every refusal leaving the game as it was.

#include "Squelette.h"

#include "Essai.h"

namespace {

// Each test starts from jeu after NouvellePartie, with no side chosen yet.
class SquelettePartie : public Essai {
 protected:
  SquelettePartie() { jeu.NouvellePartie(); }

  // The player begins and adds these in turn with the computer's answers.
  Squelette Apres(std::initializer_list<int> ajouts) {
    // Apres uses its own game rather than jeu, so one test can build several positions; the
    // computer answers every move except one that reaches 21.
    Squelette j;
    j.NouvellePartie();
    for (const int ajout : ajouts) {
      EXPECT_EQ(j.CoupJoueur(ajout).issue, Issue::Joue);
      if (!j.PartieFinie()) {
        EXPECT_EQ(j.CoupOrdinateur().issue, Issue::Joue);
      }
    }
    return j;
  }

  Squelette jeu;
};

// At the start both sides are accepted, and Choisir, being const, changes nothing; only CoupJoueur
// fixes the turn, after which Vous is refused.
TEST_F(SquelettePartie, EitherSideMayBeginThenTheTurnAlternates) {
  EXPECT_EQ(jeu.Choisir(QuiJoue::Vous), (Choix{.issue = Issue::Joue, .suite = Suite::AVous}));
  EXPECT_EQ(jeu.Choisir(QuiJoue::Moi), (Choix{.issue = Issue::Joue, .suite = Suite::AMoi}));
  EXPECT_EQ(jeu.CoupJoueur(2), (CoupSquelette{.issue = Issue::Joue, .ajout = 2}));
  EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);
  EXPECT_EQ(jeu.Choisir(QuiJoue::Vous).suite, Suite::Rien);
  // From 2 it leaves 21 - 5 = 16, a multiple of 4.
  EXPECT_EQ(jeu.CoupOrdinateur(),
            (CoupSquelette{.issue = Issue::Joue, .message = "J'ai ajouté 3, à vous", .ajout = 3}));
  EXPECT_EQ(jeu.Nombre(), 5);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);
}

// Once the computer has reached a multiple of 4 short of 21, it wins.
TEST_F(SquelettePartie, TheComputerWinsFromAGoodPosition) {
  // Trace: 3, then the computer adds 2 to reach 5; 6, then +3 to 9; 11, then +2 to 13; 16, then +1
  // to 17. Each answer leaves 21 - n a multiple of 4.
  Squelette j = Apres({3, 1, 2, 3});
  EXPECT_EQ(j.Nombre(), 17);
  EXPECT_EQ(j.CoupJoueur(1).issue, Issue::Joue);
  // From 18, (21 - 18) % 4 = 3, so the computer adds 3 and reaches 21.
  const CoupSquelette fin = j.CoupOrdinateur();
  EXPECT_EQ(fin,
            (CoupSquelette{
                .issue = Issue::Joue, .partieFinie = true, .message = "Je gagne", .ajout = 3}));
  EXPECT_TRUE(j.PartieFinie());
}

TEST_F(SquelettePartie, NewGameStartsAfresh) {
  Squelette j = Apres({3, 1});
  EXPECT_EQ(j.NouvellePartie(), (Debut{.message = "Qui joue en 1er ?"}));
  // NouvellePartie assigns a default game, so the whole object, turn and end flag included, equals
  // Squelette{}.
  EXPECT_EQ(j, Squelette{});
}

TEST_F(SquelettePartie, RefusedOperationsChangeNothing) {
  const auto rien = [](Squelette&) {};
  const auto apresJoueur = [](Squelette& j) { j.CoupJoueur(1); };
  // The loop ends because each round adds at least 1 to a number that cannot pass 21; once the
  // player reaches 21, the computer's call is refused and changes nothing.
  const auto finie = [](Squelette& j) {
    while (!j.PartieFinie()) {
      j.CoupJoueur(1);
      j.CoupOrdinateur();
    }
  };
  const auto jouer = [](int ajout) {
    return [=](Squelette& j) { return j.CoupJoueur(ajout).issue; };
  };
  const auto choisir = [](QuiJoue camp) {
    return [=](Squelette& j) { return j.Choisir(camp).issue; };
  };
  const auto machine = [](Squelette& j) { return j.CoupOrdinateur().issue; };
  // Each row gives a name, a setup run on the game, the operation tried and the issue it must
  // return. jouer(0) and jouer(4) probe both ends of the 1 to 3 range. A first CoupOrdinateur is
  // allowed because either side may begin.
  VerifierRefus<Squelette>(
      jeu,
      {
          {"nobody chosen", rien, choisir(QuiJoue::Personne), Issue::Refuse},
          {"nothing added", rien, jouer(0), Issue::Refuse},
          {"four added", rien, jouer(4), Issue::Refuse},
          {"the player out of turn", apresJoueur, jouer(1), Issue::Refuse},
          {"the player's side out of turn", apresJoueur, choisir(QuiJoue::Vous), Issue::Refuse},
          {"the computer twice in a row", [](Squelette& j) { j.CoupOrdinateur(); }, machine,
           Issue::Refuse},
          {"a move after the end", finie, jouer(1), Issue::Refuse},
          {"the computer after the end", finie, machine, Issue::Refuse},
      });
}

}  // namespace
