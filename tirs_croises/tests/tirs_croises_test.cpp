// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of "Tirs Croisés": the deal, the player's turn and move, the
// computer's choice and whole games.

#include "TirsCroises.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "Calculs.h"
#include "EssaiTirs.h"
#include "PositionTirs.h"

namespace {

using Lignes = LignesDeGrille;

// The draw r that deals digit d: 1 + 9r falls halfway between d and d + 1.
float TiragePour(int d) {
  return TirageDonnant(d, 9, 1);
}

// A game dealt with exactly these rows, through the draws.
TirsCroises Distribuer(const Lignes& lignes) {
  ImposerTirages(TiragesDeGrille(lignes));
  TirsCroises jeu;
  jeu.DistribuerGrille();
  return jeu;
}

Lignes Valeurs(const TirsCroises& jeu) {
  Lignes lignes{};
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) lignes[r - 1][c - 1] = jeu.Grille(r, c);
  return lignes;
}

using TirsCroisesCoupJoueur = Essai;
using TirsCroisesCoupOrdinateur = Essai;
using TirsCroisesDistribution = Essai;
using TirsCroisesPartie = Essai;
using TirsCroisesTour = Essai;
using TirsCroisesVerdict = Essai;

// ---- Deal ----

TEST_F(TirsCroisesDistribution, TakesTheIntegerPartOfEachDrawRowByRow) {
  // 1 + 9r for these: exactly 1, 5.5, just under 10, then the digits 1 to 9 over.
  std::vector<float> tirages = {0.0f, 0.5f, 0.99999994f};
  for (int i = 3; i < 25; ++i) tirages.push_back(TiragePour(i % 9 + 1));
  // A game under way first: the computer's C3, the player's E3.
  TirsCroises jeu = Distribuer(kExemple);
  jeu.CoupOrdinateur();
  jeu.TourJoueur();
  jeu.CoupJoueur(TirsCroises::IndexCase(3, 5));
  ImposerTirages(tirages);
  EXPECT_EQ(jeu.DistribuerGrille(), Debut{});

  EXPECT_EQ(jeu.Grille(1, 1), 1);
  EXPECT_EQ(jeu.Grille(1, 2), 5);  // the integer part, never the nearest
  EXPECT_EQ(jeu.Grille(1, 3), 9);
  for (int i = 3; i < 25; ++i) {
    const int r = i / 5 + 1, c = i % 5 + 1;
    EXPECT_EQ(jeu.Grille(r, c), i % 9 + 1) << r << "," << c;
    EXPECT_EQ(jeu.LibelleCase(r, c), std::to_string(i % 9 + 1));
  }
  EXPECT_EQ(jeu.ScoreMoi(), 0);
  EXPECT_EQ(jeu.ScoreVous(), 0);
  EXPECT_TRUE(jeu.PremierCoup());
  EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);
}

TEST_F(TirsCroisesDistribution, RandomDealsHoldEveryDigitAndOnlyDigits) {
  AmorcerHasard(2002);
  std::set<int> vus;
  for (int partie = 0; partie < 50; ++partie) {
    TirsCroises jeu;
    jeu.DistribuerGrille();
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 5; ++c) {
        ASSERT_GE(jeu.Grille(r, c), 1);
        ASSERT_LE(jeu.Grille(r, c), 9);
        vus.insert(jeu.Grille(r, c));
      }
  }
  EXPECT_EQ(vus.size(), 9u);
}

// ---- The player's turn and move ----

TEST_F(TirsCroisesTour, OffersTheRowAndColumnOfTheComputersLastCell) {
  TirsCroises jeu = PositionTirs::AuJoueur(kExemple, {});  // the computer opened on C3
  ResultatTour tour = jeu.TourJoueur();
  EXPECT_EQ(tour.issue, Issue::Joue);
  EXPECT_FALSE(tour.partieFinie);
  EXPECT_EQ(tour.message, "Vous pouvez jouer ligne 3 ou colonne C");
  EXPECT_EQ(tour.ligne, 3);
  EXPECT_EQ(tour.colonne, 3);
  EXPECT_EQ(jeu.LigneAutorisee(), 3);
  EXPECT_EQ(jeu.ColonneAutorisee(), 3);

  // Free cells left in the column only: the message still names both.
  jeu = PositionTirs::AuJoueur(kExemple, {"C4", "A2", "E2"});
  ASSERT_EQ(jeu.LigneMoi() * 10 + jeu.ColonneMoi(), 22);  // the computer's B2
  for (int c = 1; c <= 5; ++c) ASSERT_EQ(jeu.Grille(2, c), 0) << c;
  tour = jeu.TourJoueur();
  EXPECT_FALSE(tour.partieFinie);
  EXPECT_EQ(tour.message, "Vous pouvez jouer ligne 2 ou colonne B");

  // Then nothing but the computer's own, taken, cell.
  jeu = PositionTirs::AuJoueur(kExemple, {"C2", "A2", "E1", "B3", "B4"});
  ASSERT_EQ(jeu.LigneMoi() * 10 + jeu.ColonneMoi(), 22);
  for (int m = 1; m <= 5; ++m) ASSERT_EQ(jeu.Grille(2, m) + jeu.Grille(m, 2), 0) << m;
  tour = jeu.TourJoueur();
  EXPECT_EQ(tour.issue, Issue::Joue);
  EXPECT_TRUE(tour.partieFinie);
  EXPECT_EQ(tour.message, "Vous ne pouvez plus jouer");
  EXPECT_EQ(tour.verdict, "J'ai gagné");
}

TEST_F(TirsCroisesCoupJoueur, AcceptsTheOfferedRowOrColumnAndRefusesTheRest) {
  struct Cas {
    int index;
    bool accepte;
  };
  // The worked example's C3, E3, E2: offered, row 2 and column E (index 9,
  // their crossing, the computer's last cell); the player has 5.
  const Cas cas[] = {
      {5, true},    // A2: row only
      {8, true},    // D2: row only
      {4, true},    // E1: column only
      {24, true},   // E5: column only
      {0, false},   // A1
      {12, false},  // C3
      {18, false},  // D4
      {20, false},  // A5
  };
  for (const Cas& c : cas) {
    TirsCroises jeu = PositionTirs::AuJoueur(kExemple, {"E3"});
    jeu.TourJoueur();
    const TirsCroises avant = jeu;
    const int r = c.index / 5 + 1, col = c.index % 5 + 1;
    const int valeur = avant.Grille(r, col);

    const ResultatCoupJoueur coup = jeu.CoupJoueur(c.index);
    EXPECT_EQ(coup.issue, c.accepte ? Issue::Joue : Issue::Refuse) << c.index;
    if (c.accepte) {
      EXPECT_EQ(coup.valeur, valeur);
      EXPECT_EQ(coup.score, 5 + valeur);
      EXPECT_EQ(jeu.ScoreVous(), 5 + valeur);
      EXPECT_EQ(jeu.Grille(r, col), 0);
      EXPECT_EQ(jeu.LigneVous(), r);
      EXPECT_EQ(jeu.ColonneVous(), col);
      EXPECT_FALSE(jeu.PremierCoup());
      EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);
    } else {
      EXPECT_EQ(jeu, avant) << c.index;
    }
  }
}

TEST_F(TirsCroisesVerdict, ComparesTheTotals) {
  // The totals at the computer's turn, after these cells of the player on the
  // worked example's grid.
  struct Cas {
    std::vector<std::string> cases;
    int moi, vous;
    const char* texte;
  };
  const Cas cas[] = {{{"C5", "B1"}, 17, 16, "J'ai gagné"},
                     {{"C2", "E2", "B1"}, 23, 24, "Bravo : vous avez gagné !"},
                     {{"C2", "E2", "B5"}, 23, 23, "Pas mal : Egalité"},
                     {{}, 0, 0, "Pas mal : Egalité"}};  // just dealt
  for (const Cas& c : cas) {
    const TirsCroises jeu = PositionTirs::AuProgramme(kExemple, c.cases);
    EXPECT_EQ(jeu.Verdict(), c.texte);
    EXPECT_EQ(jeu.ScoreMoi(), c.moi);
    EXPECT_EQ(jeu.ScoreVous(), c.vous);
  }
}

// ---- The computer's move ----

TEST_F(TirsCroisesCoupOrdinateur, WorkedExample) {
  TirsCroises jeu = Distribuer(kExemple);
  ResultatCoupOrdinateur coup = jeu.CoupOrdinateur();
  EXPECT_EQ(coup.reflexion, "Je commence, je réfléchis");
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_EQ(coup.ligne, 3);
  EXPECT_EQ(coup.colonne, 3);
  EXPECT_EQ(coup.valeur, 9);
  EXPECT_EQ(coup.score, 9);
  EXPECT_EQ(coup.message, "J'ai joué C3 , à vous");
  EXPECT_EQ(jeu.ScoreMoi(), 9);
  EXPECT_EQ(jeu.Grille(3, 3), 0);
  EXPECT_FALSE(jeu.PremierCoup());

  EXPECT_EQ(jeu.TourJoueur().message, "Vous pouvez jouer ligne 3 ou colonne C");
  const ResultatCoupJoueur reponse = jeu.CoupJoueur(TirsCroises::IndexCase(3, 5));
  EXPECT_EQ(reponse.issue, Issue::Joue);
  EXPECT_EQ(reponse.score, 5);

  coup = jeu.CoupOrdinateur();
  EXPECT_EQ(coup.reflexion, "c'est à moi, je réfléchis");
  EXPECT_EQ(coup.ligne, 2);
  EXPECT_EQ(coup.colonne, 5);
  EXPECT_EQ(coup.score, 17);
  EXPECT_EQ(coup.message, "J'ai joué E2 , à vous");
  EXPECT_EQ(jeu.LigneMoi(), 2);
  EXPECT_EQ(jeu.ColonneMoi(), 5);
  EXPECT_EQ(jeu.TourJoueur().message, "Vous pouvez jouer ligne 2 ou colonne E");
}

struct Choix {
  const char* cas;
  Lignes lignes;
  // The player's cell answering the computer's opening; 0: the opening itself.
  int ligneVous, colonneVous;
  int ligne, colonne;  // expected
  const char* resultat;
};

TEST_F(TirsCroisesCoupOrdinateur, TakesTheTopValueThenTheWeakestReplyThenTheFirstFound) {
  const Choix choix[] = {
      {"a single 9, though its row holds an 8",
       {{{8, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {8, 1, 9, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}},
       0,
       0,
       3,
       3,
       "J'ai joué C3 , à vous"},
      {"three 9s leaving 6, 4 and 5: the smallest reply, not merely one below the first",
       {{{9, 1, 1, 1, 6}, {1, 9, 1, 1, 4}, {1, 1, 9, 1, 5}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}},
       0,
       0,
       2,
       2,
       "J'ai joué B2 , à vous"},
      {"three 9s leaving 6, 4 and 4: the first of the equal replies",
       {{{9, 1, 1, 1, 6}, {1, 9, 1, 1, 4}, {1, 1, 9, 1, 4}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}},
       0,
       0,
       2,
       2,
       "J'ai joué B2 , à vous"},
      {"two 9s with equal replies: the first row by row",
       {{{1, 1, 1, 1, 1}, {1, 1, 1, 9, 1}, {1, 1, 1, 1, 1}, {1, 9, 1, 1, 1}, {1, 1, 1, 1, 1}}},
       0,
       0,
       2,
       4,
       "J'ai joué D2 , à vous"},
      {"row cell and column cell with equal replies: the row comes first",
       {{{2, 2, 7, 2, 2}, {2, 2, 2, 2, 2}, {9, 2, 2, 2, 7}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}},
       3,
       3,
       3,
       5,
       "J'ai joué E3 , à vous"},
      {"row cell leaving a 5, column cell leaving a 2: the column cell",
       {{{2, 2, 7, 2, 2}, {2, 2, 2, 2, 5}, {9, 2, 2, 2, 7}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}},
       3,
       3,
       1,
       3,
       "J'ai joué C1 , à vous"},
      {"a 9 leaving a 9 beats an 8 leaving a 1",
       {{{1, 9, 1, 1, 1}, {8, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {9, 1, 1, 1, 1}, {1, 9, 1, 1, 1}}},
       1,
       1,
       1,
       2,
       "J'ai joué B1 , à vous"},
      {"only the cells outside the player's row and column are bigger",
       {{{8, 8, 8, 8, 9}, {8, 8, 8, 8, 1}, {1, 1, 1, 1, 1}, {8, 8, 8, 8, 1}, {8, 8, 8, 8, 2}}},
       3,
       5,
       5,
       5,
       "J'ai joué E5 , à vous"},
      {"three 9s leaving 7 in column A, 6 in row 1 and 4: the last",
       {{{1, 1, 6, 1, 1}, {7, 9, 1, 1, 1}, {1, 1, 9, 1, 1}, {1, 1, 1, 9, 4}, {1, 1, 1, 1, 1}}},
       0,
       0,
       4,
       4,
       "J'ai joué D4 , à vous"},
      {"the bottom-left corner",
       {{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {9, 1, 1, 1, 1}}},
       0,
       0,
       5,
       1,
       "J'ai joué A5 , à vous"},
  };
  for (const Choix& c : choix) {
    TirsCroises jeu = c.ligneVous == 0
                          ? Distribuer(c.lignes)
                          : PositionTirs::AuProgramme(
                                c.lignes, {TirsCroises::NomCase(c.ligneVous, c.colonneVous)});
    const int avant = jeu.ScoreMoi();
    const int valeur = c.lignes[c.ligne - 1][c.colonne - 1];
    const ResultatCoupOrdinateur coup = jeu.CoupOrdinateur();
    EXPECT_EQ(coup.issue, Issue::Joue) << c.cas;
    EXPECT_EQ(coup.ligne, c.ligne) << c.cas;
    EXPECT_EQ(coup.colonne, c.colonne) << c.cas;
    EXPECT_EQ(coup.valeur, valeur) << c.cas;
    EXPECT_EQ(jeu.ScoreMoi(), avant + valeur) << c.cas;
    EXPECT_EQ(jeu.Grille(c.ligne, c.colonne), 0) << c.cas;
    EXPECT_EQ(coup.message, c.resultat) << c.cas;
  }
}

TEST_F(TirsCroisesCoupOrdinateur, BlockedWhenThePlayersRowAndColumnAreTaken) {
  // The player took B2 last; row 2 and column B are empty, row 3 still free.
  TirsCroises jeu = PositionTirs::AuProgramme(kExemple, {"C2", "A2", "E3", "B4", "B3", "B2"});
  for (int m = 1; m <= 5; ++m) ASSERT_EQ(jeu.Grille(2, m) + jeu.Grille(m, 2), 0) << m;
  const Lignes lignes = Valeurs(jeu);
  const int ligneMoi = jeu.LigneMoi(), colonneMoi = jeu.ColonneMoi();

  const ResultatCoupOrdinateur coup = jeu.CoupOrdinateur();
  EXPECT_EQ(coup.reflexion, "c'est à moi, je réfléchis");
  EXPECT_EQ(coup.issue, Issue::Joue);  // the game ends: that is its effect
  EXPECT_TRUE(coup.partieFinie);
  EXPECT_EQ(coup.message, "Je ne peux plus jouer");
  EXPECT_EQ(coup.verdict, "J'ai gagné");
  EXPECT_EQ(jeu.ScoreMoi(), 47);
  EXPECT_EQ(jeu.ScoreVous(), 27);
  EXPECT_EQ(Valeurs(jeu), lignes);
  EXPECT_EQ(jeu.LigneMoi(), ligneMoi);
  EXPECT_EQ(jeu.ColonneMoi(), colonneMoi);
  EXPECT_EQ(jeu.Verdict(), "J'ai gagné");

  // Row 3 still holds free cells, but the verdict stands: the player's moves
  // are refused from now on.
  const TirsCroises bloque = jeu;
  EXPECT_EQ(jeu.CoupJoueur(TirsCroises::IndexCase(3, 1)).issue, Issue::Refuse);
  EXPECT_EQ(jeu.CoupJoueur(TirsCroises::IndexCase(5, 5)).issue, Issue::Refuse);
  EXPECT_EQ(jeu, bloque);
  EXPECT_EQ(jeu.Verdict(), "J'ai gagné");
}

// ---- The turn ----

// Out of turn, a second time, or once the verdict stands: nothing moves.
TEST_F(TirsCroisesPartie, OperationsOutOfTurnOrAfterTheVerdictChangeNothing) {
  const auto tour = [](TirsCroises& j) { return j.TourJoueur().issue; };
  const auto machine = [](TirsCroises& j) { return j.CoupOrdinateur().issue; };
  const auto case34 = [](TirsCroises& j) {
    return j.CoupJoueur(TirsCroises::IndexCase(3, 4)).issue;
  };
  // The first moves of the worked example: C3, the player's turn, E3, E2, the
  // player's turn.
  const auto apres = [](int coups) {
    return [=](TirsCroises& j) {
      const std::function<void(TirsCroises&)> etapes[] = {
          [](TirsCroises& k) { k.CoupOrdinateur(); }, [](TirsCroises& k) { k.TourJoueur(); },
          [](TirsCroises& k) { k.CoupJoueur(TirsCroises::IndexCase(3, 5)); },
          [](TirsCroises& k) { k.CoupOrdinateur(); }, [](TirsCroises& k) { k.TourJoueur(); }};
      for (int i = 0; i < coups; ++i) etapes[i](j);
    };
  };
  // The computer finds itself blocked, which ends the game (row 3 still free).
  const auto verdict = [](TirsCroises& j) {
    j = PositionTirs::AuProgramme(kExemple, {"C2", "A2", "E3", "B4", "B3", "B2"});
    j.CoupOrdinateur();
  };
  VerifierRefus<TirsCroises>(
      Distribuer(kExemple),
      {
          {"the player's turn before the computer opens", apres(0), tour, Issue::Refuse},
          {"the player's move before the computer opens", apres(0), case34, Issue::Refuse},
          {"the player's move before the turn begins", apres(1), case34, Issue::Refuse},
          {"the computer twice in a row", apres(1), machine, Issue::Refuse},
          {"the player's turn begun again", apres(2), tour, Issue::SansEffet},
          {"the computer on the player's turn", apres(2), machine, Issue::Refuse},
          {"a cell outside the row and column", apres(2),
           [](TirsCroises& j) { return j.CoupJoueur(TirsCroises::IndexCase(1, 1)).issue; },
           Issue::Refuse},
          {"a taken cell in the offered column", apres(5),
           [](TirsCroises& j) { return j.CoupJoueur(TirsCroises::IndexCase(3, 5)).issue; },
           Issue::Refuse},
          {"a cell off the grid", apres(5), [](TirsCroises& j) { return j.CoupJoueur(25).issue; },
           Issue::Refuse},
          {"the player twice in a row", apres(3),
           [](TirsCroises& j) { return j.CoupJoueur(TirsCroises::IndexCase(3, 1)).issue; },
           Issue::Refuse},
          {"the player's turn before the computer answers", apres(3), tour, Issue::Refuse},
          {"the computer after the verdict", verdict, machine, Issue::Refuse},
          {"the player's turn after the verdict", verdict, tour, Issue::Refuse},
          {"the player's move after the verdict", verdict,
           [](TirsCroises& j) { return j.CoupJoueur(TirsCroises::IndexCase(3, 1)).issue; },
           Issue::Refuse},
          {"nobody chosen", apres(0),
           [](TirsCroises& j) { return j.Choisir(QuiJoue::Personne).issue; }, Issue::Refuse},
      });
}

// ---- Whole games ----

TEST_F(TirsCroisesPartie, WholeGamesKeepTheTotalsAndEndOnTheVerdict) {
  AmorcerHasard(5);
  std::mt19937 choixDuJoueur(11);
  std::set<std::string> verdicts;
  for (int partie = 0; partie < 200; ++partie) {
    TirsCroises jeu;
    jeu.DistribuerGrille();
    int total = 0;
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 5; ++c) total += jeu.Grille(r, c);

    bool finie = false;
    while (!finie) {
      const ResultatCoupOrdinateur coup = jeu.CoupOrdinateur();
      ASSERT_EQ(coup.issue, Issue::Joue);
      if (coup.partieFinie) break;
      if (jeu.LigneVous() != 0) {  // bound to the player's last cell
        ASSERT_TRUE(coup.ligne == jeu.LigneVous() || coup.colonne == jeu.ColonneVous());
      }
      const ResultatTour tour = jeu.TourJoueur();
      if (tour.partieFinie) {
        // "Vous ne pouvez plus jouer" only once the row and the column are taken.
        for (int m = 1; m <= 5; ++m)
          ASSERT_EQ(jeu.Grille(tour.ligne, m) + jeu.Grille(m, tour.colonne), 0) << tour.message;
        break;
      }
      std::vector<int> offertes;
      for (int k = 0; k < 25; ++k) {
        const int r = k / 5 + 1, c = k % 5 + 1;
        if ((r == tour.ligne || c == tour.colonne) && jeu.Grille(r, c) != 0) offertes.push_back(k);
      }
      ASSERT_FALSE(offertes.empty());
      // Every other game the player takes the biggest offered cell; a player
      // picking at random almost never wins.
      int k = offertes[choixDuJoueur() % offertes.size()];
      if (partie % 2 == 0)
        for (int o : offertes)
          if (jeu.Grille(o / 5 + 1, o % 5 + 1) > jeu.Grille(k / 5 + 1, k % 5 + 1)) k = o;
      ASSERT_EQ(jeu.CoupJoueur(k).issue, Issue::Joue);
    }
    int reste = 0;
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 5; ++c) reste += jeu.Grille(r, c);
    EXPECT_EQ(jeu.ScoreMoi() + jeu.ScoreVous() + reste, total);

    // Nothing the player tries afterwards changes the outcome.
    const std::string verdict = jeu.Verdict();
    for (int k = 0; k < 25; ++k) EXPECT_EQ(jeu.CoupJoueur(k).issue, Issue::Refuse);
    EXPECT_EQ(jeu.Verdict(), verdict);
    verdicts.insert(verdict);
  }
  EXPECT_EQ(verdicts.size(), 3u);
}

}  // namespace

namespace {

using TirsCroisesDit = Essai;

// What is told and not shown: each side's cell with its value, what the cell
// then says, and the state on demand, the offer and the totals in it.
TEST_F(TirsCroisesDit, EachSidesCellAndTheStateAreWorded) {
  // C3, worth 9, taken by the computer.
  TirsCroises jeu = PositionTirs::AuJoueur(kExemple, {});
  EXPECT_EQ(jeu.Situation(), "Score Vous 0, Score Moi 9. Restent 24 cases.");
  jeu.TourJoueur();
  EXPECT_EQ(jeu.Situation(),
            "À vous de jouer, ligne 3 ou colonne C. Score Vous 0, Score Moi 9. Restent 24 cases.");

  const ResultatCoupJoueur vous = jeu.CoupJoueur(TirsCroises::IndexCase(4, 3));  // C4, worth 3
  EXPECT_EQ(vous.annonce, "Vous prenez C4, valeur 3");
  EXPECT_EQ(vous.prise, "prise par vous, 3");
  EXPECT_EQ(jeu.Situation(), "À moi de jouer. Score Vous 3, Score Moi 9. Restent 23 cases.");

  // The best of row 4 and column C: C2 and C5, both worth 7 and leaving an 8.
  const ResultatCoupOrdinateur moi = jeu.CoupOrdinateur();
  EXPECT_EQ(moi.message, "J'ai joué C2 , à vous");
  EXPECT_EQ(moi.annonce, "valeur 7");
  EXPECT_EQ(moi.prise, "prise par moi, 7");
}

// The window shows no refusal, so each is told with its reason: the cell
// pressed and the row and column offered, or why no cell can be taken now.
TEST_F(TirsCroisesDit, EachRefusedCellIsToldWithItsReason) {
  // C3 taken by the computer: row 3 or column C offered.
  const auto offert = [] {
    TirsCroises jeu = PositionTirs::AuJoueur(kExemple, {});
    jeu.TourJoueur();
    return jeu;
  };
  const auto fini = [] {
    TirsCroises jeu = PositionTirs::AuProgramme(kExemple, {"C2", "A2", "E3", "B4", "B3", "B2"});
    jeu.CoupOrdinateur();
    return jeu;
  };
  const struct {
    TirsCroises jeu;
    int ligne, colonne;
    std::string annonce;
  } cas[] = {
      {offert(), 1, 1, "A1 refusée, vous pouvez jouer ligne 3 ou colonne C"},
      {offert(), 5, 5, "E5 refusée, vous pouvez jouer ligne 3 ou colonne C"},
      {offert(), 3, 3, "C3 déjà prise, vous pouvez jouer ligne 3 ou colonne C"},
      {PositionTirs::AuJoueur(kExemple, {}), 3, 4, "Ce n'est pas à vous de jouer"},
      {PositionTirs::AuProgramme(kExemple, {"C4"}), 4, 1, "Ce n'est pas à vous de jouer"},
      {fini(), 3, 1, "Partie finie : J'ai gagné"},
  };
  for (const auto& c : cas) {
    TirsCroises jeu = c.jeu;
    const ResultatCoupJoueur coup = jeu.CoupJoueur(TirsCroises::IndexCase(c.ligne, c.colonne));
    EXPECT_EQ(coup.issue, Issue::Refuse) << c.annonce;
    EXPECT_EQ(coup.annonce, c.annonce);
    EXPECT_EQ(jeu, c.jeu) << c.annonce;
  }
}

}  // namespace
