// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of "Chausse Trappe": moves of both sides, the computer's search
// and the judging of the proposals.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Calculs.h"
#include "Essai.h"
#include "JeuTrappe.h"
#include "PositionTrappe.h"

namespace {

JeuTrappe Partie(int secretJoueur, int secretProgramme) {
  return PositionTrappe::Partie(secretJoueur, secretProgramme);
}

using JeuTrappeAppliquer = Essai;
using JeuTrappeChercherCoup = Essai;
using JeuTrappeCoupDuJoueur = Essai;
using JeuTrappeCoupDuProgramme = Essai;
using JeuTrappeJugerPropositions = Essai;
using JeuTrappeNouvellePartie = Essai;
using JeuTrappePartie = Essai;

TEST_F(JeuTrappeAppliquer, NumberIsTheLeftOperandAndDivisionRoundsDown) {
  struct Cas {
    std::int64_t nombre;
    int chiffre, operation;
    std::int64_t attendu;
  };
  const Cas cas[] = {
      {1, 9, 1, 10},   {1, 9, 2, -8},
      {7, 6, 3, 42},   {1, 2, 4, 0},
      {7, 2, 4, 3},    {-7, 2, 4, -4},
      {-9, 3, 4, -3},  {-1, 9, 4, -1},
      {-8, 9, 3, -72}, {5000000000, 9, 3, 45000000000},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(JeuTrappe::Appliquer(c.nombre, c.chiffre, c.operation), c.attendu)
        << c.nombre << " op " << c.operation << " " << c.chiffre;
  EXPECT_THROW(JeuTrappe::Appliquer(1, 0, 4), std::invalid_argument);
  EXPECT_THROW(JeuTrappe::Appliquer(1, 3, 5), std::invalid_argument);
}

TEST_F(JeuTrappeNouvellePartie, DrawsBothSecretsAndKeepsScoresAndHistory) {
  // After earlier games, one that the player wins: 1 + 5, the computer's 6 * 7
  // toward 40, then 42 - 9 reaches the player's secret.
  JeuTrappe jeu = PositionTrappe::Partie(33, 40, PositionTrappe::Suite(7, 4, {0, 0, 0, -12}));
  jeu.CoupDuJoueur(5, 1);
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  ASSERT_TRUE(jeu.CoupDuJoueur(9, 2).partieFinie);

  ImposerTirages({0.0f, 0.99999994f});
  const ResultatTrappe partie = jeu.NouvellePartie();
  EXPECT_EQ(partie.issue, Issue::Joue);
  EXPECT_EQ(partie.message, "Qui joue en 1er ?");
  EXPECT_EQ(jeu.Trait(), QuiJoue::Personne);
  EXPECT_EQ(jeu.Joueur().NombreSecret, 20);
  EXPECT_EQ(jeu.Programme().NombreSecret, 99);
  EXPECT_EQ(jeu.NombreCalcul(), 1);
  EXPECT_EQ(jeu.NombreCoups(), 0);
  EXPECT_EQ(jeu.RangHistorique(), 0);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_EQ(jeu.Message(), "Qui joue en 1er ?");
  EXPECT_EQ(jeu.Joueur().ChiffreJoue, (std::array<std::int16_t, 10>{}));
  EXPECT_EQ(jeu.Programme().ChiffreJoue, (std::array<std::int16_t, 10>{}));
  EXPECT_EQ(jeu.Joueur().Score, 12);
  EXPECT_EQ(jeu.Programme().Score, 4);
  EXPECT_EQ(jeu.Historique()[0], 6);
  EXPECT_EQ(jeu.Historique()[3], -12);
}

TEST_F(JeuTrappeCoupDuJoueur, ReachingTheOwnSecretScoresFiveAndEndsWithoutCounting) {
  // Even on the last move, no guessing stage follows.
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 60, 40, 17);
  const ResultatTrappe coup = jeu.CoupDuJoueur(5, 1);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_TRUE(coup.partieFinie);
  EXPECT_FALSE(coup.tousLesChiffresJoues);
  EXPECT_EQ(jeu.Joueur().Score, 5);
  EXPECT_EQ(jeu.Programme().Score, 0);
  EXPECT_EQ(jeu.Message(), "Vous marquez 5 points");
  EXPECT_EQ(coup.message, "Vous marquez 5 points");
  EXPECT_EQ(jeu.Etape(), EtapeFinie);
  EXPECT_EQ(jeu.NombreCoups(), 17);
  EXPECT_EQ(jeu.Joueur().ChiffreJoue[5], 0);
  EXPECT_EQ(jeu.Historique()[0], 45);
}

TEST_F(JeuTrappeCoupDuJoueur, TheEighteenthMoveEntersTheGuessingStageAndStillPasses) {
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 60, 1, 17);
  const ResultatTrappe coup = jeu.CoupDuJoueur(2, 3);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_TRUE(coup.tousLesChiffresJoues);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCoups(), 18);
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  EXPECT_EQ(jeu.Message(), kTousJoues);
  EXPECT_EQ(coup.message, kTousJoues);
  EXPECT_EQ(jeu.Joueur().ChiffreJoue[2], 1);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);  // the computer answers, with the stage's message
}

TEST_F(JeuTrappeCoupDuJoueur, TheComputersSecretCountsForNothing) {
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 29, 20, 0);  // "+ 9" gives the computer's secret
  const ResultatTrappe coup = jeu.CoupDuJoueur(9, 1);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCalcul(), 29);
  EXPECT_EQ(jeu.NombreCoups(), 1);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_EQ(jeu.Joueur().Score + jeu.Programme().Score, 0);
  EXPECT_EQ(jeu.Message(), "Qui joue en 1er ?");  // the computer's reply writes it
}

TEST_F(JeuTrappeCoupDuJoueur, StoresItsResultAtTheHistoryIndexAndKeepsNothingPastTheTenth) {
  JeuTrappe jeu = Partie(98, 99);
  PositionTrappe::SeulsLibres(jeu, {});  // the computer's answers leave the number alone
  jeu.CoupDuJoueur(4, 1);                // before any start of the turn: entry 0
  EXPECT_EQ(jeu.Historique()[0], 5);
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  jeu.CoupDuJoueur(3, 3);
  EXPECT_EQ(jeu.Historique()[1], 15);

  // The player passes until the index has moved past the ten entries.
  while (jeu.RangHistorique() < 10) {
    jeu.CoupDuProgramme();
    jeu.TourDuJoueur();
  }
  const auto historique = jeu.Historique();
  const ResultatTrappe coup = jeu.CoupDuJoueur(2, 2);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCalcul(), 13);
  EXPECT_EQ(jeu.NombreCoups(), 3);
  EXPECT_EQ(jeu.Historique(), historique);
}

TEST_F(JeuTrappeCoupDuJoueur, RefusesAPlayedDigitAndValuesOutOfRangeWithoutChangingAnything) {
  JeuTrappe jeu = Partie(45, 60);
  jeu.CoupDuJoueur(7, 1);
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  const JeuTrappe avant = jeu;
  const int refuses[][2] = {{7, 2}, {0, 1}, {10, 1}, {-1, 1}, {3, 0}, {3, 5}};
  for (const auto& coup : refuses) {
    EXPECT_EQ(jeu.CoupDuJoueur(coup[0], coup[1]).issue, Issue::Refuse)
        << coup[0] << " op " << coup[1];
    EXPECT_EQ(jeu, avant);
  }
}

TEST_F(JeuTrappeChercherCoup, ClosestMoveLaterOnTiesStoppingAtTheFirstExactHit) {
  struct Cas {
    std::int64_t nombre;
    int secret;
    std::vector<int> libres;
    CoupChoisi attendu;
  };
  const std::vector<int> tous = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Cas cas[] = {
      {1, 50, tous, {9, 1, 10}},
      {10, 15, {4, 6}, {6, 1, 16}},  // 14 and 16 both at 1: the higher digit
      {-4, 20, {2}, {2, 4, -2}},     // "+" and "/" both give -2: the later operation
      {6, 12, tous, {2, 3, 12}},     // not "+ 6", also exact but looked at later
      {90, 50, tous, {2, 4, 45}},
      {-7, 30, {2}, {2, 4, -4}},  // rounded down, closer than "+ 2" (-5)
      {41, 50, tous, {9, 1, 50}},
      {403200, 50, tous, {9, 4, 44800}},
      // Every distance here is beyond a billion: the first candidate still passes.
      {1000000000000000, 50, {1}, {1, 2, 999999999999999}},
  };
  for (const Cas& c : cas) {
    const std::optional<CoupChoisi> coup =
        JeuTrappe::ChercherCoup(c.nombre, c.secret, PositionTrappe::ChiffresJoues(c.libres));
    ASSERT_TRUE(coup.has_value()) << c.nombre;
    EXPECT_EQ(coup->chiffre, c.attendu.chiffre) << c.nombre << " vers " << c.secret;
    EXPECT_EQ(coup->operation, c.attendu.operation) << c.nombre << " vers " << c.secret;
    EXPECT_EQ(coup->resultat, c.attendu.resultat) << c.nombre << " vers " << c.secret;
  }
  JeuTrappe jeu = Partie(20, 50);
  PositionTrappe::SeulsLibres(jeu, {});
  EXPECT_FALSE(jeu.ChercherCoup().has_value());
}

TEST_F(JeuTrappeCoupDuProgramme, PlaysAndReportsTheMove) {
  JeuTrappe jeu = Partie(45, 50);
  const ResultatTrappe changements = jeu.CoupDuProgramme();
  EXPECT_EQ(changements.issue, Issue::Joue);
  EXPECT_EQ(changements.message, "j'ai joué + 9 , à vous");
  EXPECT_EQ(jeu.Message(), "j'ai joué + 9 , à vous");
  EXPECT_EQ(jeu.NombreCalcul(), 10);
  EXPECT_EQ(jeu.Programme().ChiffreJoue[9], 1);
  EXPECT_EQ(jeu.NombreCoups(), 1);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_FALSE(changements.tousLesChiffresJoues || changements.partieFinie);
}

TEST_F(JeuTrappeCoupDuProgramme, ReachingItsSecretScoresFiveEvenOnTheEighteenthMove) {
  for (const int coups : {3, 17}) {
    JeuTrappe jeu = PositionTrappe::EnJeu(20, 45, 9, coups, PositionTrappe::Suite(2, 0));
    const ResultatTrappe changements = jeu.CoupDuProgramme();
    EXPECT_EQ(jeu.Message(),
              "j'ai joué * 5   Je marque 5 points, mon nombre secret était = 45, à vous");
    EXPECT_EQ(jeu.Programme().Score, 5);
    EXPECT_EQ(jeu.Joueur().Score, 2);
    EXPECT_EQ(jeu.Etape(), EtapeFinie);
    EXPECT_EQ(jeu.NombreCoups(), coups + 1);
    EXPECT_TRUE(changements.partieFinie);
    EXPECT_FALSE(changements.tousLesChiffresJoues);
  }
}

TEST_F(JeuTrappeCoupDuProgramme, ThePlayersSecretCountsForNothing) {
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 50, 90, 0);  // "/ 2" gives 45
  jeu.CoupDuProgramme();
  EXPECT_EQ(jeu.NombreCalcul(), 45);
  EXPECT_EQ(jeu.Joueur().Score, 0);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
}

TEST_F(JeuTrappeCoupDuProgramme, FromTheEighteenthMoveOnItOnlyCallsForProposals) {
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 50, 1, 17);
  PositionTrappe::SeulsLibres(jeu, {1});
  ResultatTrappe changements = jeu.CoupDuProgramme();  // its move is not reported
  EXPECT_EQ(jeu.NombreCalcul(), 2);
  EXPECT_EQ(jeu.NombreCoups(), 18);
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  EXPECT_EQ(jeu.Message(), kTousJoues + ", à vous");
  EXPECT_TRUE(changements.tousLesChiffresJoues);
}

TEST_F(JeuTrappePartie, NothingChangesAGameOnceItIsOver) {
  // Each way a game ends; then every operation that could score is tried.
  struct Cas {
    const char* nom;
    std::function<void(JeuTrappe&)> finir;
  };
  const std::vector<Cas> cas = {
      {"the player reaches its secret", [](JeuTrappe& j) { j.CoupDuJoueur(9, 1); }},  // 21 + 9
      {"the computer reaches its secret", [](JeuTrappe& j) { j.CoupDuProgramme(); }},
      {"the proposals are judged",
       [](JeuTrappe& j) {
         j = PositionTrappe::Propositions(30, 30, {});
         j.JugerPropositions("50");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    JeuTrappe jeu = PositionTrappe::EnJeu(30, 30, 21, 0);
    c.finir(jeu);
    ASSERT_EQ(jeu.Etape(), EtapeFinie);
    const JeuTrappe fini = jeu;
    for (int fois = 0; fois < 3; ++fois) {
      EXPECT_FALSE(jeu.CoupDuProgramme().tousLesChiffresJoues);
      EXPECT_FALSE(jeu.JugerPropositions("50").partieFinie);
      EXPECT_EQ(jeu.CoupDuJoueur(1, 1).issue, Issue::Refuse);
    }
    EXPECT_EQ(jeu, fini);
  }
}

// Out of turn, a second time, or once the game is over: nothing moves, and
// nothing is said.
TEST_F(JeuTrappePartie, OperationsOutOfTurnOrRefusedChangeNothing) {
  const auto muette = [](ResultatTrappe (JeuTrappe::*operation)()) {
    return [=](JeuTrappe& j) {
      const ResultatTrappe resultat = (j.*operation)();
      EXPECT_EQ(resultat.message, "");
      return resultat.issue;
    };
  };
  const auto tour = muette(&JeuTrappe::TourDuJoueur);
  const auto machine = muette(&JeuTrappe::CoupDuProgramme);
  const auto jouer = [](JeuTrappe& j) { return j.CoupDuJoueur(5, 1).issue; };
  const auto juger = [](JeuTrappe& j) {
    const ResultatTrappe resultat = j.JugerPropositions("50");
    EXPECT_EQ(resultat.message, "");
    return resultat.issue;
  };
  const auto apresJoueur = [](JeuTrappe& j) { j.CoupDuJoueur(2, 1); };
  const auto apresMachine = [](JeuTrappe& j) { j.CoupDuProgramme(); };
  const auto tourCommence = [](JeuTrappe& j) { j.TourDuJoueur(); };
  const auto propositions = [](JeuTrappe& j) { j = PositionTrappe::Propositions(45, 60, {}); };
  // The player's eighteenth move: the guessing stage, the computer to answer.
  const auto dixHuitieme = [](JeuTrappe& j) {
    j = PositionTrappe::EnJeu(45, 60, 1, 17);
    j.CoupDuJoueur(1, 1);
  };
  const auto finie = [](JeuTrappe& j) {  // 40 + 5 reaches the player's secret
    j = PositionTrappe::EnJeu(45, 60, 40, 0);
    j.CoupDuJoueur(5, 1);
  };
  VerifierRefus<JeuTrappe>(
      Partie(45, 60),
      {
          {"the player's turn begun again", tourCommence, tour, Issue::SansEffet},
          {"the player's turn while the computer is to play", apresJoueur, tour, Issue::Refuse},
          {"the player's move while the computer is to play", apresJoueur, jouer, Issue::Refuse},
          {"a proposal while the computer is to play", dixHuitieme, juger, Issue::Refuse},
          {"the computer twice in a row", apresMachine, machine, Issue::Refuse},
          {"a digit already played",
           [](JeuTrappe& j) {
             j.CoupDuJoueur(5, 2);
             j.CoupDuProgramme();
           },
           jouer, Issue::Refuse},
          {"a move in the guessing stage", propositions, jouer, Issue::Refuse},
          {"a proposal during the game", tourCommence, juger, Issue::Refuse},
          {"the player's turn once the game is over", finie, tour, Issue::Refuse},
          {"the player's move once the game is over", finie, jouer, Issue::Refuse},
          {"the computer once the game is over", finie, machine, Issue::Refuse},
          {"a proposal once the game is over", finie, juger, Issue::Refuse},
          {"nobody chosen", [](JeuTrappe&) {},
           [](JeuTrappe& j) { return j.Choisir(QuiJoue::Personne).issue; }, Issue::Refuse},
      });
}

TEST_F(JeuTrappePartie, ThePlayerMayPass) {
  // Once the turn has begun, the computer plays again.
  JeuTrappe jeu = Partie(45, 99);
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  EXPECT_EQ(jeu.CoupDuProgramme().issue, Issue::Joue);
  EXPECT_EQ(jeu.NombreCoups(), 2);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);
  EXPECT_FALSE(jeu.TourCommence());
}

TEST_F(JeuTrappeCoupDuProgramme, WithNoDigitLeftItPlaysNothingAndSaysSo) {
  JeuTrappe jeu = PositionTrappe::EnJeu(45, 50, 33, 9);
  PositionTrappe::SeulsLibres(jeu, {});
  const JeuTrappe avant = jeu;
  const ResultatTrappe changements = jeu.CoupDuProgramme();
  EXPECT_EQ(jeu.Message(), "Je n'ai plus de chiffre disponible, à vous");
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);  // the turn passes all the same
  EXPECT_EQ(jeu.NombreCalcul(), 33);
  EXPECT_EQ(jeu.NombreCoups(), 9);
  EXPECT_EQ(jeu.Programme(), avant.Programme());
  EXPECT_EQ(jeu.Joueur(), avant.Joueur());
  EXPECT_EQ(jeu.Historique(), avant.Historique());
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_FALSE(changements.tousLesChiffresJoues || changements.partieFinie);
}

// A game where the proposal of the computer is p: the history sums to 9 p.
JeuTrappe Propositions(int secretJoueur, int secretProgramme, std::int64_t p,
                       JeuTrappe suite = {}) {
  return PositionTrappe::Propositions(secretJoueur, secretProgramme, {0, 0, 0, 0, 9 * p}, suite);
}

TEST_F(JeuTrappeJugerPropositions, TheWorkedExample) {
  JeuTrappe jeu = PositionTrappe::Propositions(47, 55, {0, 30, 45, 60, 52, 48, 50, 49, 51, 47});
  const ResultatTrappe changements = jeu.JugerPropositions("52");
  EXPECT_EQ(changements.message,
            "Moi je vous propose : 48, Mon nombre secret était : 55, Je marque 1 point");
  EXPECT_EQ(jeu.Programme().Score, 1);
  EXPECT_EQ(jeu.Joueur().Score, 0);
  EXPECT_EQ(jeu.Etape(), EtapeFinie);
  EXPECT_TRUE(changements.partieFinie);
}

TEST_F(JeuTrappeJugerPropositions, VerdictsInTheirOrder) {
  struct Cas {
    const char* texte;
    int secretProgramme;
    std::int64_t proposition;
    int secretJoueur;
    const char* verdict;
    int pointsJoueur, pointsProgramme;
  };
  const Cas cas[] = {
      {"55", 55, 41, 41, "Egalité", 0, 0},  // both exact
      {"51", 55, 45, 41, "Egalité", 0, 0},  // 4 and 4
      {"55", 55, 40, 41, "Vous marquez 3 points", 3, 0},
      {"60", 55, 41, 41, "Je marque 3 points", 0, 3},
      {"54", 55, 45, 41, "Vous marquez 1 point", 1, 0},
      {"50", 55, 43, 41, "Je marque 1 point", 0, 1},
      {" 55abc", 55, 40, 41, "Vous marquez 3 points", 3, 0},
      {"abc", 20, 21, 41, "Egalité", 0, 0},  // counts as 0: 20 from 20
      {"", 20, 21, 41, "Egalité", 0, 0},
      {"54.5", 55, 42, 41, "Vous marquez 1 point", 1, 0},  // never exact; 0.5 beats 1
      {"54,5", 55, 42, 41, "Egalité", 0, 0},               // a comma ends the number: 54
      {"1e999", 55, 80, 41, "Je marque 1 point", 0, 1},    // past the range of reals
      {"-1e999", 55, 80, 41, "Je marque 1 point", 0, 1},
  };
  for (const Cas& c : cas) {
    JeuTrappe jeu = Propositions(c.secretJoueur, c.secretProgramme, c.proposition,
                                 PositionTrappe::Suite(10, 20));
    jeu.JugerPropositions(c.texte);
    EXPECT_EQ(jeu.Message(), "Moi je vous propose : " + std::to_string(c.proposition) +
                                 ", Mon nombre secret était : " +
                                 std::to_string(c.secretProgramme) + ", " + c.verdict)
        << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Joueur().Score, 10 + c.pointsJoueur) << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Programme().Score, 20 + c.pointsProgramme) << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Etape(), EtapeFinie);
  }
}

TEST_F(JeuTrappeJugerPropositions, TheAverageRoundsDown) {
  JeuTrappe jeu = PositionTrappe::Propositions(41, 55, {-10});
  jeu.JugerPropositions("0");
  EXPECT_EQ(jeu.Message().substr(0, 25), "Moi je vous propose : -2,");
}

TEST_F(JeuTrappePartie, ResultsPast32767StayExactToTheProposal) {
  // The computer has played its nine digits first and the number is back at 1.
  JeuTrappe jeu = PositionTrappe::EnJeu(21, 50, 1, 9);
  PositionTrappe::SeulsLibres(jeu, {});
  const int coups[][2] = {{9, 1}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 4}};
  for (const auto& coup : coups) {
    jeu.TourDuJoueur();
    const ResultatTrappe resultat = jeu.CoupDuJoueur(coup[0], coup[1]);
    ASSERT_EQ(resultat.issue, Issue::Joue);
    ASSERT_FALSE(resultat.partieFinie);
    jeu.CoupDuProgramme();
  }
  EXPECT_EQ(jeu.NombreCalcul(), 403200);
  EXPECT_EQ(jeu.Historique(), (std::array<std::int64_t, 10>{0, 10, 80, 560, 3360, 16800, 67200,
                                                            201600, 403200, 403200}));
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  EXPECT_EQ(jeu.Message(), kTousJoues + ", à vous");
  jeu.JugerPropositions("50");
  // 1096010 / 9, rounded down.
  EXPECT_EQ(jeu.Message(),
            "Moi je vous propose : 121778, Mon nombre secret était : 50, Vous marquez 3 points");
}

}  // namespace

namespace {

using JeuTrappeDit = Essai;

// The number for calculation is told after every move, a move that leaves it
// as it was included; the state on demand says the turn, the number, the
// secret, the digits left, the choice being made and the scores.
TEST_F(JeuTrappeDit, TheNumberAfterEveryMoveAndTheStateAreWorded) {
  ImposerTirages({TirageDonnant(47, 80, 20), TirageDonnant(99, 80, 20)});
  JeuTrappe jeu;
  EXPECT_EQ(jeu.NouvellePartie().annonce, "Votre nombre secret 47. Nombre pour Calcul 1");
  EXPECT_EQ(jeu.Situation(0, 0),
            "Choisissez qui joue en premier : Vous ou Moi. Nombre pour Calcul 1. Votre nombre "
            "secret 47. Chiffres disponibles : 1, 2, 3, 4, 5, 6, 7, 8, 9. Opération choisie : "
            "aucune, chiffre choisi : aucun. Score 0, Score Programme 0.");
  EXPECT_EQ(jeu.CoupDuJoueur(1, 3).annonce, "Nombre pour Calcul 1");  // 1 * 1
  EXPECT_EQ(jeu.Situation(2, 1).rfind("À moi de jouer. Nombre pour Calcul 1.", 0), 0u);
  const ResultatTrappe moi = jeu.CoupDuProgramme();
  const std::string nombre = std::to_string(jeu.NombreCalcul());
  EXPECT_EQ(moi.annonce, "Nombre pour Calcul " + nombre);
  EXPECT_EQ(jeu.Situation(2, 1),
            "À vous de jouer. Nombre pour Calcul " + nombre +
                ". Votre nombre secret 47. Chiffres disponibles : 2, 3, 4, 5, 6, 7, 8, 9. "
                "Opération choisie : +, chiffre choisi : 2. Score 0, Score Programme 0.");
  // Refused, nothing is told.
  EXPECT_EQ(jeu.CoupDuJoueur(1, 1).annonce, "");

  const JeuTrappe devine = PositionTrappe::Propositions(47, 99, {});
  EXPECT_EQ(devine.Situation(0, 0).rfind("Devinez mon nombre secret : vo", 0), 0u);
}

}  // namespace
