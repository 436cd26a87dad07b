// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of "Chausse Trappe": moves of both sides, the computer's search
// and the judging of the proposals.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Calculs.h"
#include "EssaiTrappe.h"
#include "JeuTrappe.h"
#include "PositionTrappe.h"

namespace {

// A fresh game with both secrets forced, started on a default-built engine, so no earlier game's
// scores or history come in.
JeuTrappe Partie(int secretJoueur, int secretProgramme) {
  return PositionTrappe::Partie(secretJoueur, secretProgramme);
}

// Games played to the proposals, 41 the player's secret and the computer's
// 55 unless said, each named by the computer's proposal that follows.
constexpr const char* kPropose40 = "*4 M /7 M *3 M /6 M /8 M *2 M +5 M +1 M -9 M";
constexpr const char* kPropose41 = "/9 M /8 M /6 M /4 M /3 M -2 M *5 M *1 M /7 M";
// Starts with "M": the computer moves first and the player's first turn is begun, so the player's
// results start at entry 1 of the history and entry 0 stays 0, as in the first game of
// PositionTrappe::Suite.
constexpr const char* kPropose42 = "M /8 M +7 M /5 M -9 M *3 M -4 M +6 M /1 M /2 M";
constexpr const char* kPropose43 = "-7 M -5 M -2 M /8 M *9 M *3 M /4 M +1 M /6 M";
constexpr const char* kPropose45 = "M /6 M /7 M -5 M *2 M +1 M -9 M +8 M -3 M *4 M";
constexpr const char* kPropose80 = "M +2 M /9 M /8 M -7 M /6 M -3 M *5 M +4 M *1 M";
// Used with 20 as the computer's secret, so a proposal read as 0 is 20 away, as far as the
// computer's 21 is from the player's 41.
constexpr const char* kPropose21Vers20 = "M -1 M *2 M +4 M +8 M +9 M +5 M -3 M /6 M -7 M";
// Results that add up to -12.
constexpr const char* kProposeMoins2 = "-8 M -9 M -2 M /3 M /7 M -5 M /4 M -6 M *1 M";

using JeuTrappeAppliquer = Essai;
using JeuTrappeChercherCoup = Essai;
using JeuTrappeCoupDuJoueur = Essai;
using JeuTrappeCoupDuProgramme = Essai;
using JeuTrappeJugerPropositions = Essai;
using JeuTrappeNouvellePartie = Essai;
using JeuTrappePartie = Essai;

// Operations 1 to 4 are "+", "-", "*" and "/", with the number on the left: 1 - 9 gives -8, not 8.
// Division rounds toward minus infinity: -7 / 2 is -4 and -1 / 9 is -1, where truncation would
// give -3 and 0. 5000000000 * 9 shows that results keep 64 bits.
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
  // Digit 0 and operation 5 make Appliquer throw, while CoupDuJoueur refuses the same values
  // without throwing, as a later test shows.
  EXPECT_THROW(JeuTrappe::Appliquer(1, 0, 4), std::invalid_argument);
  EXPECT_THROW(JeuTrappe::Appliquer(1, 3, 5), std::invalid_argument);
}

TEST_F(JeuTrappeNouvellePartie, DrawsBothSecretsAndKeepsScoresAndHistory) {
  // After a first game, one that the player wins: 1 + 5, the computer's 6 * 7
  // toward 40, then 42 - 9 reaches the player's secret.
  JeuTrappe jeu = PositionTrappe::Partie(33, 40, PositionTrappe::Suite());
  // The player moves without beginning its turn, so 1 + 5 = 6 goes to entry 0 of the history.
  jeu.CoupDuJoueur(5, 1);
  // 6 * 7 = 42, two from the computer's 40.
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  // 42 - 9 = 33 is the player's secret: 5 points on top of the 3 from the first game, hence 8
  // below. The result goes to entry 1, because beginning the turn moved the index on.
  ASSERT_TRUE(jeu.CoupDuJoueur(9, 2).partieFinie);
  std::array<std::int64_t, 10> historique = PositionTrappe::kHistoriqueSuite;
  historique[0] = 6;  // this game's two results over the first game's
  historique[1] = 33;

  // The lowest and the highest draw. The checks below show they give 20 and 99, the ends of the
  // rules' range.
  ImposerTirages({0.0f, 0.99999994f});
  const ResultatTrappe partie = jeu.NouvellePartie();
  EXPECT_EQ(partie.issue, Issue::Joue);
  EXPECT_EQ(partie.message, "Qui joue en 1er ?");
  EXPECT_EQ(jeu.Trait(), QuiJoue::Personne);
  EXPECT_EQ(jeu.Joueur().NombreSecret, 20);
  EXPECT_EQ(jeu.Programme().NombreSecret, 99);
  // The number, the move count, the history index, the stage and both sides' digit flags go back
  // to their starting values.
  EXPECT_EQ(jeu.NombreCalcul(), 1);
  EXPECT_EQ(jeu.NombreCoups(), 0);
  EXPECT_EQ(jeu.RangHistorique(), 0);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_EQ(jeu.Message(), "Qui joue en 1er ?");
  EXPECT_EQ(jeu.Joueur().ChiffreJoue, (std::array<std::int16_t, 10>{}));
  EXPECT_EQ(jeu.Programme().ChiffreJoue, (std::array<std::int16_t, 10>{}));
  // Scores and history carry over from the earlier games; only the per-game state was reset.
  EXPECT_EQ(jeu.Joueur().Score, 8);
  EXPECT_EQ(jeu.Programme().Score, 0);
  EXPECT_EQ(jeu.Historique(), historique);
}

TEST_F(JeuTrappeCoupDuJoueur, ReachingTheOwnSecretScoresFiveAndEndsWithoutCounting) {
  // Even on the last move, no guessing stage follows.
  JeuTrappe jeu = PositionTrappe::DixSeptCoups();
  jeu.TourDuJoueur();
  // 40 + 5 = 45, the player's secret.
  const ResultatTrappe coup = jeu.CoupDuJoueur(5, 1);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_TRUE(coup.partieFinie);
  EXPECT_FALSE(coup.tousLesChiffresJoues);
  EXPECT_EQ(jeu.Joueur().Score, 5);
  EXPECT_EQ(jeu.Programme().Score, 0);
  EXPECT_EQ(jeu.Message(), "Vous marquez 5 points");
  EXPECT_EQ(coup.message, "Vous marquez 5 points");
  EXPECT_EQ(jeu.Etape(), EtapeFinie);
  // The winning move is not counted and its digit stays unflagged, yet its result is written to
  // entry 9 of the history.
  EXPECT_EQ(jeu.NombreCoups(), 17);
  EXPECT_EQ(jeu.Joueur().ChiffreJoue[5], 0);
  EXPECT_EQ(jeu.Historique()[9], 45);
}

TEST_F(JeuTrappeCoupDuJoueur, TheEighteenthMoveEntersTheGuessingStageAndStillPasses) {
  JeuTrappe jeu = PositionTrappe::DixSeptCoups();
  // No TourDuJoueur call: the computer moved last, so the player moves directly. 40 * 5 = 200 is
  // the eighteenth move; it flags digit 5 and opens the guessing stage instead of ending the game.
  const ResultatTrappe coup = jeu.CoupDuJoueur(5, 3);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_TRUE(coup.tousLesChiffresJoues);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCoups(), 18);
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  EXPECT_EQ(jeu.Message(), kTousJoues);
  EXPECT_EQ(coup.message, kTousJoues);
  EXPECT_EQ(jeu.Joueur().ChiffreJoue[5], 1);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);  // the computer answers, with the stage's message
}

TEST_F(JeuTrappeCoupDuJoueur, TheComputersSecretCountsForNothing) {
  // 1 + 9, 10 * 5, the computer's 50 / 2; then "+ 4" gives the computer's secret.
  JeuTrappe jeu = PositionTrappe::Joue(45, 29, "M *5 M");
  const std::string message = jeu.Message();
  jeu.TourDuJoueur();
  const ResultatTrappe coup = jeu.CoupDuJoueur(4, 1);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCalcul(), 29);
  EXPECT_EQ(jeu.NombreCoups(), 4);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  // Landing on the other side's secret scores for nobody, and the game goes on.
  EXPECT_EQ(jeu.Joueur().Score + jeu.Programme().Score, 0);
  EXPECT_EQ(jeu.Message(), message);  // the computer's reply writes it
}

TEST_F(JeuTrappeCoupDuJoueur, StoresItsResultAtTheHistoryIndexAndKeepsNothingPastTheTenth) {
  JeuTrappe jeu = Partie(98, 97);
  jeu.CoupDuJoueur(4, 1);  // before any start of the turn: entry 0
  EXPECT_EQ(jeu.Historique()[0], 5);
  jeu.CoupDuProgramme();  // 5 * 9
  jeu.TourDuJoueur();
  jeu.CoupDuJoueur(3, 3);
  EXPECT_EQ(jeu.Historique()[1], 135);

  // The player passes until the index has moved past the ten entries.
  while (jeu.RangHistorique() < 10) {
    jeu.CoupDuProgramme();
    // The computer must not end the game on the way, or the moves that follow would be refused.
    ASSERT_EQ(jeu.Etape(), EtapeJeu);
    jeu.TourDuJoueur();
  }
  const auto historique = jeu.Historique();
  const std::int64_t nombre = jeu.NombreCalcul();
  const int coups = jeu.NombreCoups();
  const ResultatTrappe coup = jeu.CoupDuJoueur(2, 1);
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_FALSE(coup.partieFinie);
  EXPECT_EQ(jeu.NombreCalcul(), nombre + 2);
  EXPECT_EQ(jeu.NombreCoups(), coups + 1);
  // Index 10 is past the last entry. The move still changes the number and the count, but it
  // writes nothing to the history.
  EXPECT_EQ(jeu.Historique(), historique);
}

TEST_F(JeuTrappeCoupDuJoueur, RefusesAPlayedDigitAndValuesOutOfRangeWithoutChangingAnything) {
  JeuTrappe jeu = Partie(45, 60);
  jeu.CoupDuJoueur(7, 1);
  jeu.CoupDuProgramme();
  jeu.TourDuJoueur();
  // JeuTrappe compares with ==, so this copy checks that a refused move leaves the whole state as
  // it was, not only the number.
  const JeuTrappe avant = jeu;
  // Digit 7 is already played; 0, 10 and -1 fall outside the digits 1 to 9; operations 0 and 5
  // fall outside 1 to 4.
  const int refuses[][2] = {{7, 2}, {0, 1}, {10, 1}, {-1, 1}, {3, 0}, {3, 5}};
  for (const auto& coup : refuses) {
    EXPECT_EQ(jeu.CoupDuJoueur(coup[0], coup[1]).issue, Issue::Refuse)
        << coup[0] << " op " << coup[1];
    EXPECT_EQ(jeu, avant);
  }
}

// ChercherCoup returns the digit, operation and result closest to the secret. The cases fit this
// order: digits in rising order, each tried with the operations in order; a tie goes to the later
// candidate, and the first exact result ends the search.
TEST_F(JeuTrappeChercherCoup, ClosestMoveLaterOnTiesStoppingAtTheFirstExactHit) {
  struct Cas {
    std::int64_t nombre;
    int secret;
    std::vector<int> libres;
    CoupChoisi attendu;
  };
  const std::vector<int> tous = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Traced: 1 + 9 = 10 is 40 from 50, the closest; 90 / 2 = 45 is 5 from 50; 403200 / 9 = 44800;
  // with only digit 1, 10^15 - 1 is the closest of the four candidates.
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
  // The member form searches from the game's own state. With the computer's nine digits played,
  // there is nothing to return.
  EXPECT_FALSE(PositionTrappe::NeufChiffresDeLaMachine().ChercherCoup().has_value());
}

TEST_F(JeuTrappeCoupDuProgramme, PlaysAndReportsTheMove) {
  JeuTrappe jeu = Partie(45, 50);
  const ResultatTrappe changements = jeu.CoupDuProgramme();
  EXPECT_EQ(changements.issue, Issue::Joue);
  // From 1, "+ 9" gives 10, the closest to 50. Its digit is flagged at index 9, because the flags
  // are indexed by the digit itself.
  EXPECT_EQ(changements.message, "j'ai joué + 9 , à vous");
  EXPECT_EQ(jeu.Message(), "j'ai joué + 9 , à vous");
  EXPECT_EQ(jeu.NombreCalcul(), 10);
  EXPECT_EQ(jeu.Programme().ChiffreJoue[9], 1);
  EXPECT_EQ(jeu.NombreCoups(), 1);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_FALSE(changements.tousLesChiffresJoues || changements.partieFinie);
}

TEST_F(JeuTrappeCoupDuProgramme, ReachingItsSecretScoresFiveEvenOnTheEighteenthMove) {
  // The number at 9 after these moves, the computer to play its fourth or its
  // eighteenth.
  const std::pair<const char*, int> parties[] = {
      {"-7 M *3", 3}, {"+3 M *4 M /2 M +8 M /1 M *7 M -9 M +6 M /5", 17}};
  for (const auto& [partie, coups] : parties) {
    SCOPED_TRACE(partie);
    // After PositionTrappe::Suite, so the player's 3 points from the first game must stay.
    JeuTrappe jeu = PositionTrappe::Joue(20, 45, partie, PositionTrappe::Suite());
    ASSERT_EQ(jeu.NombreCalcul(), 9);
    ASSERT_EQ(jeu.NombreCoups(), coups);
    const ResultatTrappe changements = jeu.CoupDuProgramme();
    EXPECT_EQ(jeu.Message(),
              "j'ai joué * 5   Je marque 5 points, mon nombre secret était = 45, à vous");
    EXPECT_EQ(jeu.Programme().Score, 5);
    EXPECT_EQ(jeu.Joueur().Score, 3);
    EXPECT_EQ(jeu.Etape(), EtapeFinie);
    // Unlike the player's winning move, the computer's winning move is counted.
    EXPECT_EQ(jeu.NombreCoups(), coups + 1);
    EXPECT_TRUE(changements.partieFinie);
    EXPECT_FALSE(changements.tousLesChiffresJoues);
  }
}

TEST_F(JeuTrappeCoupDuProgramme, ThePlayersSecretCountsForNothing) {
  JeuTrappe jeu = PositionTrappe::Joue(45, 50, "+4");  // "* 9" gives 45
  jeu.CoupDuProgramme();
  EXPECT_EQ(jeu.NombreCalcul(), 45);
  EXPECT_EQ(jeu.Joueur().Score, 0);
  // The player's 1 + 4 = 5, then the computer's 5 * 9 lands on the player's 45: nobody scores and
  // the game goes on.
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
}

TEST_F(JeuTrappeCoupDuProgramme, FromTheEighteenthMoveOnItOnlyCallsForProposals) {
  // The player's nine digits played, the computer's all but its 1.
  JeuTrappe jeu = PositionTrappe::Joue(45, 50, "/7 M +9 M +6 M +8 M *2 M *1 M /3 M /5 M *4");
  ASSERT_EQ(jeu.NombreCalcul(), 80);
  ResultatTrappe changements = jeu.CoupDuProgramme();  // its move is not reported
  EXPECT_EQ(jeu.NombreCalcul(), 79);                   // 80 - 1
  EXPECT_EQ(jeu.NombreCoups(), 18);
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  // The stage's message, with ", à vous" added, takes the place of the usual report of the move.
  EXPECT_EQ(jeu.Message(), kTousJoues + ", à vous");
  EXPECT_TRUE(changements.tousLesChiffresJoues);
}

TEST_F(JeuTrappePartie, NothingChangesAGameOnceItIsOver) {
  // Each way a game ends; then every operation that could score is tried.
  struct Cas {
    const char* nom;
    std::function<JeuTrappe()> finir;
  };
  const std::vector<Cas> cas = {
      {"the player reaches its secret",
       [] {
         JeuTrappe j = PositionTrappe::DixSeptCoups();
         j.CoupDuJoueur(5, 1);  // 40 + 5
         return j;
       }},
      {"the computer reaches its secret",
       [] {
         JeuTrappe j = PositionTrappe::Joue(20, 45, "-7 M *3");
         j.CoupDuProgramme();  // 9 * 5
         return j;
       }},
      {"the proposals are judged",
       [] {
         JeuTrappe j = PositionTrappe::Joue(41, 55, kPropose41);
         j.JugerPropositions("50");
         return j;
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    JeuTrappe jeu = c.finir();
    ASSERT_EQ(jeu.Etape(), EtapeFinie);
    const JeuTrappe fini = jeu;
    // Each try is made three times, so repeating an operation changes nothing either.
    for (int fois = 0; fois < 3; ++fois) {
      EXPECT_FALSE(jeu.CoupDuProgramme().tousLesChiffresJoues);
      EXPECT_FALSE(jeu.JugerPropositions("50").partieFinie);
      EXPECT_EQ(jeu.CoupDuJoueur(1, 1).issue, Issue::Refuse);
    }
    // The whole game, compared with ==, is unchanged after all nine tries.
    EXPECT_EQ(jeu, fini);
  }
}

// Out of turn, a second time, or once the game is over: nothing moves, and
// nothing is said.
TEST_F(JeuTrappePartie, OperationsOutOfTurnOrRefusedChangeNothing) {
  // Wraps a member operation that takes no argument. Each use also checks that nothing was said,
  // and only the issue is returned for comparison.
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
  const auto propositions = [](JeuTrappe& j) { j = PositionTrappe::Joue(41, 55, kPropose41); };
  // The player's eighteenth move: the guessing stage, the computer to answer.
  const auto dixHuitieme = [](JeuTrappe& j) {
    j = PositionTrappe::DixSeptCoups();
    j.CoupDuJoueur(5, 2);
  };
  const auto finie = [](JeuTrappe& j) {  // 40 + 5 reaches the player's secret
    j = PositionTrappe::DixSeptCoups();
    j.CoupDuJoueur(5, 1);
  };
  // Each case gives a name, what is done first to a fresh game with secrets 45 and 60, the
  // operation tried and the issue it must return. Beginning the turn a second time gives
  // SansEffet; every other case is refused.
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
             // 1 - 5 = -4, then the computer moves, so playing digit 5 again must be refused.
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
  // Passing is beginning the turn and letting the computer play again. Only the computer's two
  // moves are counted, and the turn returns to the player, not yet begun.
  EXPECT_EQ(jeu.NombreCoups(), 2);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);
  EXPECT_FALSE(jeu.TourCommence());
}

TEST_F(JeuTrappeCoupDuProgramme, WithNoDigitLeftItPlaysNothingAndSaysSo) {
  // The computer's nine digits are played, the number is 53 and eleven moves have been made.
  JeuTrappe jeu = PositionTrappe::NeufChiffresDeLaMachine();
  jeu.TourDuJoueur();  // and the player passes
  const JeuTrappe avant = jeu;
  const ResultatTrappe changements = jeu.CoupDuProgramme();
  EXPECT_EQ(jeu.Message(), "Je n'ai plus de chiffre disponible, à vous");
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);  // the turn passes all the same
  EXPECT_EQ(jeu.NombreCalcul(), 53);
  // Without a digit, the computer's call counts no move, writes no history and flags nothing; only
  // the message and the turn change.
  EXPECT_EQ(jeu.NombreCoups(), 11);
  EXPECT_EQ(jeu.Programme(), avant.Programme());
  EXPECT_EQ(jeu.Joueur(), avant.Joueur());
  EXPECT_EQ(jeu.Historique(), avant.Historique());
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_FALSE(changements.tousLesChiffresJoues || changements.partieFinie);
}

// The player's results 20, 20, 5, 31, 228, 53, 6, 36 and 36: the computer
// proposes 48.
constexpr const char* kExemple = "M *2 M /3 M /7 M -9 M *6 M -4 M /8 M *1 M -5 M";

TEST_F(JeuTrappeJugerPropositions, TheWorkedExample) {
  JeuTrappe jeu = PositionTrappe::Joue(47, 55, kExemple);
  // The history adds up to 435; 435 / 9 rounds down to 48, one from the player's 47. The player's
  // 52 is three from 55, so the computer scores 1.
  const ResultatTrappe changements = jeu.JugerPropositions("52");
  EXPECT_EQ(changements.message,
            "Moi je vous propose : 48, Mon nombre secret était : 55, Je marque 1 point");
  EXPECT_EQ(jeu.Programme().Score, 1);
  EXPECT_EQ(jeu.Joueur().Score, 0);
  EXPECT_EQ(jeu.Etape(), EtapeFinie);
  EXPECT_TRUE(changements.partieFinie);
}

// The order of verdicts the cases show: both proposals exact is a tie, one exact scores 3,
// otherwise the closer side scores 1, and equal distances tie. The text is read as a real from its
// start: leading blanks are skipped, trailing text is ignored, no number reads as 0, and a value
// past the range of reals loses.
TEST_F(JeuTrappeJugerPropositions, VerdictsInTheirOrder) {
  struct Cas {
    const char* texte;
    int secretProgramme;
    const char* partie;
    std::int64_t proposition;
    const char* verdict;
    int pointsJoueur, pointsProgramme;
  };
  // 41 the player's secret; after a first game the player won 3 to 0.
  const Cas cas[] = {
      {"55", 55, kPropose41, 41, "Egalité", 0, 0},  // both exact
      {"51", 55, kPropose45, 45, "Egalité", 0, 0},  // 4 and 4
      {"55", 55, kPropose40, 40, "Vous marquez 3 points", 3, 0},
      {"60", 55, kPropose41, 41, "Je marque 3 points", 0, 3},
      {"54", 55, kPropose45, 45, "Vous marquez 1 point", 1, 0},
      {"50", 55, kPropose43, 43, "Je marque 1 point", 0, 1},
      {" 55abc", 55, kPropose40, 40, "Vous marquez 3 points", 3, 0},
      {"abc", 20, kPropose21Vers20, 21, "Egalité", 0, 0},  // counts as 0: 20 from 20
      {"", 20, kPropose21Vers20, 21, "Egalité", 0, 0},
      {"54.5", 55, kPropose42, 42, "Vous marquez 1 point", 1, 0},  // never exact; 0.5 beats 1
      {"54,5", 55, kPropose42, 42, "Egalité", 0, 0},               // a comma ends the number: 54
      {"1e999", 55, kPropose80, 80, "Je marque 1 point", 0, 1},    // past the range of reals
      {"-1e999", 55, kPropose80, 80, "Je marque 1 point", 0, 1},
  };
  for (const Cas& c : cas) {
    // Every game follows PositionTrappe::Suite, hence the 3 added to the player's expected score.
    JeuTrappe jeu = PositionTrappe::Joue(41, c.secretProgramme, c.partie, PositionTrappe::Suite());
    ASSERT_EQ(jeu.Etape(), EtapePropositions) << c.partie;
    jeu.JugerPropositions(c.texte);
    EXPECT_EQ(jeu.Message(), "Moi je vous propose : " + std::to_string(c.proposition) +
                                 ", Mon nombre secret était : " +
                                 std::to_string(c.secretProgramme) + ", " + c.verdict)
        << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Joueur().Score, 3 + c.pointsJoueur) << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Programme().Score, c.pointsProgramme) << "\"" << c.texte << "\"";
    EXPECT_EQ(jeu.Etape(), EtapeFinie);
  }
}

TEST_F(JeuTrappeJugerPropositions, TheAverageRoundsDown) {
  // The history adds up to -12. -12 / 9 is -1.33, which rounds down to -2, where truncation would
  // give -1.
  JeuTrappe jeu = PositionTrappe::Joue(41, 55, kProposeMoins2);
  jeu.JugerPropositions("0");
  EXPECT_EQ(jeu.Message().substr(0, 25), "Moi je vous propose : -2,");
}

TEST_F(JeuTrappePartie, NumbersPast32767StayExactToTheProposal) {
  // The computer has played its nine digits first, the number is 53; the
  // player's seven moves left multiply it. Only the first of them finds an
  // entry of the history left: the passes moved the index on.
  JeuTrappe jeu = PositionTrappe::NeufChiffresDeLaMachine();
  // Every move multiplies: 53 * 9 = 477, then * 8, * 7, * 6, * 5, * 4 and * 2 reach 6410880.
  const int coups[][2] = {{9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {2, 3}};
  for (const auto& coup : coups) {
    jeu.TourDuJoueur();
    const ResultatTrappe resultat = jeu.CoupDuJoueur(coup[0], coup[1]);
    ASSERT_EQ(resultat.issue, Issue::Joue);
    ASSERT_FALSE(resultat.partieFinie);
    // The computer has no digit left, so this call only hands the turn back. After the player's
    // seventh move here, the eighteenth in all, the call answers with the guessing stage's
    // message.
    jeu.CoupDuProgramme();
  }
  EXPECT_EQ(jeu.NombreCalcul(), 6410880);
  // 3 (10 / 3) and 52 (51 + 1) come from the player's two earlier moves; the passes in between
  // left their entries at 0. 477 lands at index 9, and the sum of the entries is 532.
  EXPECT_EQ(jeu.Historique(), (std::array<std::int64_t, 10>{0, 3, 0, 0, 52, 0, 0, 0, 0, 477}));
  EXPECT_EQ(jeu.Etape(), EtapePropositions);
  EXPECT_EQ(jeu.Message(), kTousJoues + ", à vous");
  // The player's 50 is the computer's exact secret, while 59 is far from the player's 21, so the
  // player scores 3.
  jeu.JugerPropositions("50");
  // 532 / 9, rounded down.
  EXPECT_EQ(jeu.Message(),
            "Moi je vous propose : 59, Mon nombre secret était : 50, Vous marquez 3 points");
}

}  // namespace

namespace {

using JeuTrappeDit = Essai;

// The number for calculation is told after every move, a move that leaves it
// as it was included; the state on demand says the turn, the number, the
// secret, the digits left, the choice being made and the scores.
TEST_F(JeuTrappeDit, TheNumberAfterEveryMoveAndTheStateAreWorded) {
  // Forces the secrets 47 for the player and 99 for the computer.
  ImposerTirages({TirageDonnant(47, 80, 20), TirageDonnant(99, 80, 20)});
  JeuTrappe jeu;
  EXPECT_EQ(jeu.NouvellePartie().annonce, "Votre nombre secret 47. Nombre pour Calcul 1");
  // Situation takes the pending digit and operation as the window holds them; 0 means nothing
  // chosen.
  EXPECT_EQ(jeu.Situation(0, 0),
            "Choisissez qui joue en premier : Vous ou Moi. Nombre pour Calcul 1. Votre nombre "
            "secret 47. Chiffres disponibles : 1, 2, 3, 4, 5, 6, 7, 8, 9. Opération choisie : "
            "aucune, chiffre choisi : aucun. Score 0, Score Programme 0.");
  // Accepted before either side is chosen. 1 * 1 leaves the number at 1, and the number is still
  // told.
  EXPECT_EQ(jeu.CoupDuJoueur(1, 3).annonce, "Nombre pour Calcul 1");  // 1 * 1
  // Before the computer answers, the state already says it is the computer's turn.
  EXPECT_EQ(jeu.Situation(2, 1).rfind("À moi de jouer. Nombre pour Calcul 1.", 0), 0u);
  const ResultatTrappe moi = jeu.CoupDuProgramme();
  const std::string nombre = std::to_string(jeu.NombreCalcul());
  EXPECT_EQ(moi.annonce, "Nombre pour Calcul " + nombre);
  EXPECT_EQ(jeu.Situation(2, 1),
            "À vous de jouer. Nombre pour Calcul " + nombre +
                ". Votre nombre secret 47. Chiffres disponibles : 2, 3, 4, 5, 6, 7, 8, 9. "
                "Opération choisie : +, chiffre choisi : 2. Score 0, Score Programme 0.");
  // The choice at the ends of its range, and none past them.
  for (const auto& [chiffre, operation, choix] :
       {std::tuple{9, 4, "/, chiffre choisi : 9."}, {10, 5, "aucune, chiffre choisi : aucun."}})
    EXPECT_NE(jeu.Situation(chiffre, operation).find("Opération choisie : " + std::string(choix)),
              std::string::npos)
        << chiffre;
  // Refused, nothing is told.
  EXPECT_EQ(jeu.CoupDuJoueur(1, 1).annonce, "");

  const JeuTrappe devine = PositionTrappe::Joue(47, 55, kExemple);
  // In the guessing stage, the state opens with the call to guess instead of with the turn.
  EXPECT_EQ(devine.Situation(0, 0).rfind("Devinez mon nombre secret : vo", 0), 0u);
}

// What the window's texts leave unsaid is told: the first turn of a game, the
// computer's move that the guessing stage's message replaces, and the
// proposal judged.
TEST_F(JeuTrappeDit, WhatTheMessagesLeaveUnsaidIsTold) {
  const auto joue = [](const char* coups) { return PositionTrappe::Joue(41, 55, coups); };
  const auto tour = [](JeuTrappe& j) { return j.TourDuJoueur(); };
  const auto machine = [](JeuTrappe& j) { return j.CoupDuProgramme(); };
  // Each case gives a game, the operation tried on a copy of it, the expected message and the
  // expected announcement.
  const struct {
    const char* nom;
    JeuTrappe jeu;
    std::function<ResultatTrappe(JeuTrappe&)> operation;
    std::string message, annonce;
  } cas[] = {
      {"the player begins", joue(""), tour, "", "À vous de jouer"},
      {"the player's turn after the computer's move", joue("M"), tour, "", ""},
      {"the player's first turn of another game",
       PositionTrappe::Joue(41, 55, "", PositionTrappe::Suite()), tour, "", "À vous de jouer"},
      {"the computer's seventeenth move",
       PositionTrappe::Joue(45, 60, "M *4 M /9 M -7 M /6 M +8 M +3 M /2 M +1"), machine, "",
       "Nombre pour Calcul 40"},
      {"the computer's eighteenth move", joue("-8 M -9 M -2 M /3 M /7 M -5 M /4 M -6 M *1"),
       machine, kTousJoues + ", à vous", "Mon dernier coup : + 1, Nombre pour Calcul 1"},
      {"the player's eighteenth move, the computer's answer", PositionTrappe::DixSeptCoups(),
       [](JeuTrappe& j) {
         // 40 * 5 = 200 opens the guessing stage. The computer has no digit left, so its answer
         // tells the number and no move.
         j.CoupDuJoueur(5, 3);
         return j.CoupDuProgramme();
       },
       kTousJoues + ", à vous", "Nombre pour Calcul 200"},
      {"a proposal", joue(kProposeMoins2), [](JeuTrappe& j) { return j.JugerPropositions("50"); },
       "", "Votre proposition : 50"},
      {"a proposal that is no number", joue(kProposeMoins2),
       [](JeuTrappe& j) { return j.JugerPropositions("abc"); }, "", "Votre proposition : 0"},
      {"a proposal past every number", joue(kProposeMoins2),
       [](JeuTrappe& j) { return j.JugerPropositions("1e999"); }, "",
       "Votre proposition : hors limites"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Works on a copy, so the game in the table stays as it was built.
    JeuTrappe jeu = c.jeu;
    const ResultatTrappe resultat = c.operation(jeu);
    EXPECT_EQ(resultat.issue, Issue::Joue);
    // An empty expected message means it is not checked, unlike the silence test above, where the
    // message must be empty.
    if (!c.message.empty()) {
      EXPECT_EQ(resultat.message, c.message);
    }
    EXPECT_EQ(resultat.annonce, c.annonce);
  }
}

}  // namespace
