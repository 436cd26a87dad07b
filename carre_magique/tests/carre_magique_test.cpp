// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of "Carré Magique": a new game, line matching, the player's and
// the computer's moves, and the end of the game.

#include "CarreMagique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Calculs.h"
#include "EssaiCarre.h"
#include "Nombres.h"
#include "PositionCarre.h"

namespace {

std::vector<std::string> Lignes(const CarreMagique& jeu) {
  std::vector<std::string> lignes;
  for (int k = 1; k <= 8; ++k) lignes.push_back(jeu.Lignes(k));
  return lignes;
}

// A game of the usual square just opened.
class CarreMagiquePartie : public Essai {
 protected:
  CarreMagiquePartie() {
    dossier.Ecrire(kCarre);
    jeu.NouvellePartie(dossier.repertoire());
  }
  // Only these lines are left to take; the player took the others.
  void Restent(std::vector<std::pair<int, std::string>> lignes) {
    PositionCarre::Restent(jeu, dossier, lignes, 8);
  }
  void Choisir(char signe, int chiffre) {
    jeu.ChoisirOperation(static_cast<int>(std::string("+-*/").find(signe)));
    jeu.ChoisirChiffre(chiffre - 1);
  }
  // The player's move from `avant`.
  CoupJoueur Jouer(double avant, char signe, int chiffre) {
    PositionCarre::Nombre(jeu, avant);
    Choisir(signe, chiffre);
    return jeu.JouerCoup();
  }

  DossierEssai dossier;
  CarreMagique jeu;
};

TEST_F(CarreMagiquePartie, ANewGameResetsTheBoardButKeepsTheChoicesAndTheSideToCredit) {
  Choisir('*', 7);
  jeu.JouerCoup();  // 0 * 7
  PositionCarre::EnCours(jeu, 158, QuiJoue::Vous);
  ASSERT_EQ(Jouer(158, '+', 1).fin.ligne, 5);
  Choisir('/', 4);
  jeu.NouvellePartie(dossier.repertoire());
  EXPECT_EQ(Lignes(jeu),
            (std::vector<std::string>{"816", "357", "492", "834", "159", "672", "852", "654"}));
  EXPECT_EQ(jeu.Scores(1) + jeu.Scores(2) + jeu.LignesPrises(), 0);
  EXPECT_EQ(jeu.Nombre(), 0);
  EXPECT_EQ(jeu.Etat(), -1);
  EXPECT_EQ(jeu.Operation(), "/");
  EXPECT_EQ(jeu.IndiceOperation(), 3);
  EXPECT_EQ(jeu.Chiffre(), 4);
  EXPECT_EQ(jeu.JoueurCourant(), 1);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Personne);
}

// ---- Line matching ----

TEST_F(CarreMagiquePartie, ANumberTakesTheLowestLineMadeOfItsThreeDigits) {
  struct Cas {
    std::vector<std::pair<int, std::string>> lignes;
    double nombre;
    int ligne;
    double apres;
  };
  const std::vector<Cas> cas = {
      {{{2, "357"}}, 537, 2, 537},
      {{{2, "357"}}, 735, 2, 735},
      {{{2, "357"}}, 553, 0, 553},
      {{{4, "121"}}, 112, 4, 112},
      {{{4, "121"}}, 211, 4, 211},
      {{{4, "121"}}, 111, 0, 111},  // each character of the line counts once
      {{{4, "121"}}, 122, 0, 122},
      {{{1, "123"}, {5, "321"}}, 213, 1, 213},
      {{{3, "12"}}, 120, 0, 120},    // too short to be taken
      {{{3, "2319"}}, 123, 3, 123},  // only the first three characters count
      {{{6, "816"}}, -618, 6, 618},  // compared without its sign, and keeps it lost
      {{{6, "357"}}, -618, 0, 618},
      {{}, -618, 0, -618},  // no line left: nothing is compared
      {{{1, "234"}}, 1234, 0, 1234},
      {{{1, "45"}, {2, "045"}}, 45, 0, 45},
      {{{1, "1.5"}, {2, "15."}}, 1.5, 0, 1.5},  // a fraction is never three digits
      {{{1, "1.5"}, {2, "15."}}, -1.5, 0, -1.5},
      {{{1, "5.2"}, {2, ".25"}}, 0.25, 0, 0.25},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombre);
    Restent(c.lignes);
    const CarreMagique avant = jeu;
    const Comparaison comparaison = jeu.ComparerLignes(c.nombre);
    EXPECT_EQ(comparaison.ligne, c.ligne);
    EXPECT_EQ(comparaison.nombre, c.apres);
    EXPECT_EQ(jeu, avant);
  }
}

// Line matching as the rules word it, through the number's texts and each
// character of the line: what the game's own matching must agree with.
Comparaison ComparaisonLitterale(const CarreMagique& jeu, double nombre) {
  auto caractere = [](const std::string& t, int p) {  // character p of a UTF-8 text
    std::size_t i = 0;
    for (int n = 1; i < t.size(); ++n) {
      std::size_t fin = i + 1;
      while (fin < t.size() && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) ++fin;
      if (n == p) return t.substr(i, fin - i);
      i = fin;
    }
    return std::string();
  };
  Comparaison comparaison{.nombre = nombre};
  const std::string texte = TexteNombre(nombre);
  if (texte.size() != 4 || texte.find('.') != std::string::npos) return comparaison;
  for (int k = 1; k <= 8; ++k) {
    if (jeu.Lignes(k) == CarreMagique::kPrise) continue;
    std::array<std::string, 3> c = {caractere(jeu.Lignes(k), 1), caractere(jeu.Lignes(k), 2),
                                    caractere(jeu.Lignes(k), 3)};
    comparaison.nombre = ValeurStricte(TexteNombre(comparaison.nombre).substr(1, 3));
    const std::string chiffres = TexteCourt(comparaison.nombre);
    int trouves = 0;
    for (int p = 1; p <= 3; ++p)
      for (std::string& slot : c)
        if (slot == caractere(chiffres, p)) {
          ++trouves;
          slot = ".";
          break;
        }
    if (trouves == 3) {
      comparaison.ligne = k;
      break;
    }
  }
  return comparaison;
}

TEST_F(CarreMagiquePartie, LineMatchingAgreesWithTheRulesOverEveryNumberItCanMeet) {
  const std::vector<std::vector<std::pair<int, std::string>>> plateaux = {
      {{1, "816"},
       {2, "357"},
       {3, "492"},
       {4, "834"},
       {5, "159"},
       {6, "672"},
       {7, "852"},
       {8, "654"}},
      {{1, "121"},
       {2, "12"},
       {3, "2319"},
       {4, "é12"},
       {5, "1.5"},
       {6, "100"},
       {7, "001"},
       {8, "999"}},
      {{2,
        "5\x80"
        "12"},
       {3, "125\x80"},
       {4, " 357 "},
       {6, "\xc3\xa9"},
       {8, "990"}},
      {},
  };
  std::vector<double> nombres;
  for (int n = -1200; n <= 1200; ++n) nombres.push_back(n);
  for (double x : {99.99999999999999, 350.0000000000001, 815.9999999999999, -999.0000000000001,
                   999.4, 100.5, -100.5, 0.125, -0.125, 2.5, 1e15, 1e-5, 1e300, -1e300})
    nombres.push_back(x);
  for (const char* separateur : {",", "."}) {
    DefinirFormatUtilisateur({separateur, separateur[0] == ',' ? " " : ","});
    for (const auto& lignes : plateaux) {
      Restent(lignes);
      for (double nombre : nombres) {
        const Comparaison attendue = ComparaisonLitterale(jeu, nombre);
        const Comparaison comparaison = jeu.ComparerLignes(nombre);
        ASSERT_EQ(comparaison.ligne, attendue.ligne) << nombre;
        ASSERT_EQ(comparaison.nombre, attendue.nombre) << nombre;
      }
    }
  }
}

TEST_F(CarreMagiquePartie, FractionsMatchNothingUnderEitherDecimalSeparator) {
  for (const char* separateur : {",", "."}) {
    SCOPED_TRACE(separateur);
    DefinirFormatUtilisateur({separateur, separateur[0] == ',' ? " " : ","});
    Restent({{1, "852"}, {2, "159"}});
    for (double nombre : {2.5, -2.5, 1.5, -1.5}) {
      const Comparaison comparaison = jeu.ComparerLignes(nombre);
      EXPECT_EQ(comparaison.ligne, 0) << nombre;
      EXPECT_EQ(comparaison.nombre, nombre);
    }
  }
}

TEST_F(CarreMagiquePartie, ATakenLineIsNeverTakenAgain) {
  const FinDeCoup premier = Jouer(617, '+', 1).fin;
  EXPECT_EQ(premier.ligne, 1);
  EXPECT_EQ(premier.camp, QuiJoue::Vous);
  EXPECT_EQ(jeu.Lignes(1), "...");
  for (double nombre : {618.0, 861.0, 168.0}) EXPECT_EQ(Jouer(nombre - 1, '+', 1).fin.ligne, 0);
  EXPECT_EQ(jeu.LignesPrises(), 1);
  EXPECT_EQ(jeu.Scores(1), 1);
}

// ---- The player's move ----

TEST_F(CarreMagiquePartie, PlayerMovesApplyTheOperationOrAreRefused) {
  struct Cas {
    double avant;
    char signe;
    int chiffre;
    Issue issue;
    double apres;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {125, '/', 5, Issue::Joue, 25, ""},
      {125, '/', 3, Issue::Refuse, 125, "non divisible"},
      {7, '-', 9, Issue::Joue, -2, ""},  // no lower limit for the player
      {12, '+', 9, Issue::Joue, 21, ""},
      {12, '*', 9, Issue::Joue, 108, ""},
      {1e308, '*', 2, Issue::Refuse, 1e308, "nombre trop grand"},
      {-1e308, '*', 9, Issue::Refuse, -1e308, "nombre trop grand"},
      {1e308, '+', 9, Issue::Joue, 1e308, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.avant) + c.signe + std::to_string(c.chiffre));
    PositionCarre::MachineEnDernier(jeu, dossier);
    PositionCarre::EnCours(jeu, c.avant, QuiJoue::Vous);
    Choisir(c.signe, c.chiffre);
    const CarreMagique avant = jeu;
    const CoupJoueur coup = jeu.JouerCoup();
    EXPECT_EQ(coup.issue, c.issue);
    EXPECT_EQ(coup.message, c.message);
    EXPECT_EQ(jeu.Nombre(), c.apres);
    if (c.issue == Issue::Refuse) {  // nothing moves: the same move can be corrected
      EXPECT_EQ(jeu, avant);
    } else {
      EXPECT_EQ(coup.chiffre, c.chiffre);
      EXPECT_EQ(jeu.Chiffre(), 0);
      EXPECT_EQ(jeu.JoueurCourant(), 1);
      EXPECT_EQ(coup.fin.texteNombre, TexteCourt(c.apres));
      EXPECT_FALSE(coup.fin.partieFinie);  // the turn passes
    }
  }
}

TEST_F(CarreMagiquePartie, NoDigitDoesNothingAndNoOperationLeavesTheNumber) {
  PositionCarre::Nombre(jeu, 40);
  EXPECT_EQ(jeu.JouerCoup().issue, Issue::SansEffet);
  EXPECT_EQ(jeu.Nombre(), 40);

  CarreMagique neuf;  // no operation chosen yet in the run
  PositionCarre::MachineEnDernier(neuf, dossier);
  PositionCarre::EnCours(neuf, 40, QuiJoue::Vous);
  neuf.ChoisirChiffre(4);
  const CoupJoueur coup = neuf.JouerCoup();
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_EQ(coup.fin.texteNombre, "40");
  EXPECT_FALSE(coup.fin.partieFinie);
  EXPECT_EQ(neuf.Chiffre(), 0);
  EXPECT_EQ(neuf.JoueurCourant(), 1);
}

TEST_F(CarreMagiquePartie, TheOperationStaysInForceAfterAMove) {
  PositionCarre::Nombre(jeu, 2);
  Choisir('*', 3);
  jeu.JouerCoup();
  EXPECT_EQ(jeu.Nombre(), 6);
  jeu.ChoisirChiffre(6);  // only a digit
  EXPECT_EQ(jeu.JouerCoup().issue, Issue::Joue);
  EXPECT_EQ(jeu.Nombre(), 42);
  EXPECT_EQ(jeu.Operation(), "*");
  EXPECT_EQ(jeu.IndiceOperation(), 2);
}

TEST_F(CarreMagiquePartie, RepeatedProductsStopAtTheRangeOfADouble) {
  AmorcerHasard(1);
  Choisir('*', 9);
  int refus = 0;
  PositionCarre::EnCours(jeu, 9, QuiJoue::Vous);
  for (int i = 0; i < 400; ++i) {
    jeu.ChoisirChiffre(8);
    const CoupJoueur coup = jeu.JouerCoup();
    if (coup.issue == Issue::Refuse) ++refus;
    ASSERT_TRUE(std::isfinite(jeu.Nombre()));
    jeu.Choisir(QuiJoue::Moi);                           // after a refused move, the player passes
    ASSERT_EQ(jeu.CoupOrdinateur().issue, Issue::Joue);  // multiplies too, never past the range
    ASSERT_TRUE(std::isfinite(jeu.Nombre()));
  }
  EXPECT_GT(refus, 0);
  EXPECT_GT(jeu.Nombre(), 1e300);
}

// ---- The start number ----

TEST_F(CarreMagiquePartie, TypedStartNumbers) {
  struct Cas {
    std::string texte;
    bool accepte;
    double nombre;
  };
  const std::vector<Cas> cas = {
      {"abc", true, 0},           {"  12abc", true, 12},  {"537", false, 537},
      {"-753", false, 753},       {"1234", true, 1234},   {"-100", true, 100},
      {"1.5", true, 1.5},         {"-2.5", true, -2.5},   {"1e999", false, 77},
      {"&HFFFFFFFFF", false, 77}, {"0.5e400", false, 77}, {"0.5e-400", true, 0},
  };
  for (const char* separateur : {",", "."}) {
    DefinirFormatUtilisateur({separateur, " "});
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.texte + " " + separateur);
      jeu.NouvellePartie(dossier.repertoire());
      PositionCarre::Nombre(jeu, 77);
      const Depart depart = jeu.ValiderDepart(c.texte);
      EXPECT_EQ(depart.issue, c.accepte ? Issue::Joue : Issue::Refuse);
      EXPECT_EQ(depart.message, c.accepte ? "" : "Chiffre de Départ invalide");
      EXPECT_EQ(jeu.Etat(), c.accepte ? 0 : -1);
      // Refused, a number typed stands, without the minus sign it lost; one
      // past a double changes nothing.
      EXPECT_EQ(jeu.Nombre(), c.nombre);
      EXPECT_EQ(jeu.LignesPrises(), 0);
      if (c.accepte) {
        EXPECT_EQ(depart.texteNombre, TexteCourt(c.nombre));
        EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);  // the computer moves first on it
      } else {                                 // a move before any start works on it
        Choisir('+', 1);
        EXPECT_EQ(jeu.JouerCoup().fin.texteNombre, TexteCourt(c.nombre + 1));
      }
    }
  }
}

TEST_F(CarreMagiquePartie, AStartNumberIsJudgedAsItShows) {
  // A fraction beyond the fifteen digits shown is gone once the number is
  // compared, so the computer's first move can take a line; a fraction that
  // shows matches nothing.
  struct Cas {
    std::string texte;
    bool accepte;
    double nombre;  // after the start number is judged
    std::string coup;
    int ligne;  // taken by the computer's first move
  };
  const std::vector<Cas> cas = {
      {"350.0000000000001", true, 350, "J'ai joué + 7", 2},
      {"815.9999999999999", false, 816, "", 0},  // shows 816, the digits of line 1
      {"-946", true, 946, "J'ai joué + 5", 5},
      {"2.5", true, 2.5, "", 0},  // no candidate shows three digits: a random move
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    jeu.NouvellePartie(dossier.repertoire());
    const Depart depart = jeu.ValiderDepart(c.texte);
    EXPECT_EQ(depart.issue, c.accepte ? Issue::Joue : Issue::Refuse);
    EXPECT_EQ(depart.message, c.accepte ? "" : "Chiffre de Départ invalide");
    EXPECT_EQ(jeu.Nombre(), c.nombre);
    if (!c.accepte) continue;
    const CoupMachine coup = jeu.CoupOrdinateur();
    if (!c.coup.empty()) {
      EXPECT_EQ(coup.message, c.coup);
    }
    EXPECT_EQ(coup.fin.ligne, c.ligne);
  }
  // The number made whole divides as it shows.
  jeu.NouvellePartie(dossier.repertoire());
  jeu.ValiderDepart("350.0000000000001");
  jeu.Choisir(QuiJoue::Vous);
  Choisir('/', 5);
  EXPECT_EQ(jeu.JouerCoup().issue, Issue::Joue);
  EXPECT_EQ(jeu.Nombre(), 70);
}

// ---- The computer ----

TEST_F(CarreMagiquePartie, TheComputerPlaysTheFirstTakingMoveInSearchOrder) {
  struct Cas {
    std::vector<std::pair<int, std::string>> lignes;
    double avant;
    std::string message;
    double apres;
    int ligne;
  };
  const std::vector<Cas> cas = {
      {{{3, "123"}}, 120, "J'ai joué + 3", 123, 3},
      {{{2, "357"}, {5, "537"}}, 530, "J'ai joué + 7", 537, 2},  // the lowest line
      {{{1, "612"}, {2, "102"}}, 306, "J'ai joué * 2", 612, 1},  // "*" before "/"
      {{{7, "102"}}, 306, "J'ai joué / 3", 102, 7},
      {{{4, "991"}}, 200, "J'ai joué - 1", 199, 4},
      {{{8, "010"}}, -50, "J'ai joué * 2", 100, 8},  // -100 compared as 100
      {{{8, "001"}}, 900, "J'ai joué / 9", 100, 8},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    PositionCarre::Restent(jeu, dossier, c.lignes, 0);
    PositionCarre::EnCours(jeu, c.avant, QuiJoue::Moi);
    const CoupMachine coup = jeu.CoupOrdinateur();
    EXPECT_EQ(coup.message, c.message);
    EXPECT_EQ(jeu.Nombre(), c.apres);
    EXPECT_EQ(coup.fin.ligne, c.ligne);
    EXPECT_EQ(coup.fin.camp, QuiJoue::Moi);
    EXPECT_EQ(jeu.Lignes(c.ligne), "...");
    EXPECT_EQ(jeu.Scores(2), 9 - static_cast<int>(c.lignes.size()));
  }
}

TEST_F(CarreMagiquePartie, WithNoTakingMoveTheComputerDrawsAnAllowedOne) {
  // Draws for the digit, then the operation: r * 9 and r * 4 rounded down.
  auto d = [](int chiffre) { return TirageDonnant(chiffre, 9, 1); };
  auto j = [](char signe) {
    return TirageDonnant(static_cast<int>(std::string("+-*/").find(signe)) + 1, 4, 1);
  };
  struct Cas {
    double avant;
    std::vector<float> tirages;
    std::string message;
    double apres;
  };
  const std::vector<Cas> cas = {
      {5, {d(7), j('*')}, "J'ai joué * 7", 35},
      // From 3, "-" with 3 or more and "/" that is not whole are drawn again.
      {3, {d(3), j('-'), d(9), j('-'), d(2), j('/'), d(2), j('-')}, "J'ai joué - 2", 1},
      {0, {d(1), j('-'), d(5), j('/')}, "J'ai joué / 5", 0},
      {-50, {d(1), j('-'), d(4), j('+')}, "J'ai joué + 4", -46},
      // Past the range of a double is not allowed either.
      {1e308, {d(2), j('*'), d(1), j('*')}, "J'ai joué * 1", 1e308},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    std::vector<std::pair<int, std::string>> lignes = PositionCarre::LignesDuCarre();
    lignes.erase(lignes.begin() + 2);  // line 3, taken by the player
    PositionCarre::Restent(jeu, dossier, lignes, 1);
    PositionCarre::EnCours(jeu, c.avant, QuiJoue::Moi);
    ImposerTirages(c.tirages);
    const CoupMachine coup = jeu.CoupOrdinateur();
    const float suivant = 0.123f;
    ImposerTirages({suivant});
    EXPECT_EQ(TirageUniforme(), suivant);  // every imposed draw was used
    EXPECT_EQ(coup.message, c.message);
    EXPECT_EQ(jeu.Nombre(), c.apres);
    EXPECT_EQ(coup.fin.ligne, 0);
    EXPECT_EQ(jeu.LignesPrises(), 1);
    EXPECT_EQ(jeu.Scores(1) * 10 + jeu.Scores(2), 10);
    EXPECT_EQ(jeu.Lignes(3), "...");
    EXPECT_EQ(jeu.JoueurCourant(), 1);
  }
}

TEST_F(CarreMagiquePartie, ASeededComputerNeverMakesTheNumberZeroOrNegative) {
  AmorcerHasard(2002);
  for (double depart : {1.0, 2.0, 7.0, 1000.0, 5040.0}) {
    jeu.NouvellePartie(dossier.repertoire());
    PositionCarre::EnCours(jeu, depart, QuiJoue::Vous);
    for (int i = 0; i < 300; ++i) {
      jeu.Choisir(QuiJoue::Moi);  // the player passes
      const CoupMachine coup = jeu.CoupOrdinateur();
      ASSERT_EQ(coup.issue, Issue::Joue);
      ASSERT_GT(jeu.Nombre(), 0) << coup.message;
      ASSERT_EQ(jeu.Nombre(), PartieEntiere(jeu.Nombre())) << coup.message;
      ASSERT_EQ(jeu.Scores(1) + jeu.Scores(2), jeu.LignesPrises());
    }
  }
}

TEST_F(CarreMagiquePartie, TheComputersStartNumberHasThreeDigitsAndTakesNoLine) {
  // Chosen to begin, the computer draws; the player moves first on its number.
  auto tirer = [&] {
    jeu.NouvellePartie(dossier.repertoire());
    jeu.Choisir(QuiJoue::Moi);
    return jeu.TirerDepart();
  };
  ImposerTirages({0.0f, 0.99999994f});
  const Depart premier = tirer();
  EXPECT_EQ(premier.issue, Issue::Joue);
  EXPECT_EQ(premier.message, "A vous");
  EXPECT_EQ(premier.texteNombre, "100");
  EXPECT_EQ(jeu.Nombre(), 100);
  EXPECT_EQ(tirer().issue, Issue::Joue);
  EXPECT_EQ(jeu.Nombre(), 999);
  EXPECT_EQ(jeu.Etat(), 0);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);

  ImposerTirages({TirageDonnant(951, 900, 100)});  // 951 is made of line 5, 159
  jeu.NouvellePartie(dossier.repertoire());
  jeu.Choisir(QuiJoue::Moi);
  const CarreMagique avant = jeu;
  EXPECT_EQ(jeu.TirerDepart().issue, Issue::Refuse);
  EXPECT_EQ(jeu, avant);  // the draw is not kept
  EXPECT_EQ(jeu.Lignes(5), "159");

  AmorcerHasard(15);
  int refus = 0;
  for (int i = 0; i < 2000; ++i) {
    const bool accepte = tirer().issue == Issue::Joue;
    ASSERT_EQ(jeu.Etat(), accepte ? 0 : -1);
    if (!accepte) {
      ++refus;
      ASSERT_EQ(jeu.Nombre(), 0);  // as the new game set it
      continue;
    }
    ASSERT_GE(jeu.Nombre(), 100);
    ASSERT_LE(jeu.Nombre(), 999);
    ASSERT_EQ(jeu.Nombre(), PartieEntiere(jeu.Nombre()));
    ASSERT_EQ(jeu.ComparerLignes(jeu.Nombre()).ligne, 0);
  }
  EXPECT_GT(refus, 0);  // 48 of the 900 numbers are made of a line's digits
}

// ---- The turn ----

TEST_F(CarreMagiquePartie, ChoosingASideSaysWhatFollowsAndMovesPassTheTurn) {
  struct Cas {
    std::int16_t etat;
    QuiJoue avant, camp;
    Issue issue;
    Suite suite;
  };
  const Cas cas[] = {
      {-1, QuiJoue::Personne, QuiJoue::Vous, Issue::Joue, Suite::DonnerDepart},
      {-1, QuiJoue::Vous, QuiJoue::Vous, Issue::Joue, Suite::DonnerDepart},  // asked again
      {-1, QuiJoue::Vous, QuiJoue::Moi, Issue::Joue, Suite::TirerDepart},
      {-1, QuiJoue::Moi, QuiJoue::Moi, Issue::SansEffet, Suite::TirerDepart},  // drawn again
      {0, QuiJoue::Vous, QuiJoue::Vous, Issue::SansEffet, Suite::AVous},  // only shows the number
      {0, QuiJoue::Vous, QuiJoue::Moi, Issue::Joue, Suite::AMoi},         // the player passes
      {0, QuiJoue::Moi, QuiJoue::Moi, Issue::SansEffet, Suite::AMoi},  // the turn given by the game
      {0, QuiJoue::Moi, QuiJoue::Vous, Issue::Joue, Suite::AVous},
  };
  for (const Cas& c : cas) {
    jeu.NouvellePartie(dossier.repertoire());
    if (c.etat == 0)
      PositionCarre::EnCours(jeu, 150, c.avant);
    else if (c.avant != QuiJoue::Personne)
      jeu.Choisir(c.avant);
    const Choix choix = jeu.Choisir(c.camp);
    EXPECT_EQ(choix.issue, c.issue) << c.etat << " " << static_cast<int>(c.avant);
    EXPECT_EQ(choix.suite, c.suite) << c.etat << " " << static_cast<int>(c.avant);
    EXPECT_EQ(choix.message, c.suite == Suite::DonnerDepart ? "Donner le chiffre de départ" : "");
    EXPECT_EQ(jeu.Trait(), c.camp);
  }

  // A move hands the turn to the other side; before a start number, whoever
  // moved, back to the player, who is then asked for it.
  const std::pair<QuiJoue, QuiJoue> passes[] = {{QuiJoue::Personne, QuiJoue::Vous},
                                                {QuiJoue::Vous, QuiJoue::Moi},
                                                {QuiJoue::Moi, QuiJoue::Vous}};
  for (const auto& [avant, apres] : passes) {
    jeu.NouvellePartie(dossier.repertoire());
    if (avant != QuiJoue::Personne) jeu.Choisir(avant);
    Choisir('+', 1);
    EXPECT_EQ(jeu.JouerCoup().issue, Issue::Joue);
    EXPECT_EQ(jeu.Trait(), apres);
  }
  PositionCarre::EnCours(jeu, jeu.Nombre(), QuiJoue::Vous);
  Choisir('+', 1);
  EXPECT_EQ(jeu.JouerCoup().issue, Issue::Joue);
  EXPECT_EQ(jeu.Trait(), QuiJoue::Moi);
  const CoupMachine coup = jeu.CoupOrdinateur();
  EXPECT_EQ(coup.issue, Issue::Joue);
  EXPECT_EQ(coup.reflexion, "Je réfléchis !!");
  EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);
}

// Whatever an operation refuses, or finds nothing to do, leaves the game as it
// was; a start number typed and refused for its line stands all the same
// (TypedStartNumbers).
TEST_F(CarreMagiquePartie, RefusedOrIdleOperationsChangeNothing) {
  using Operation = std::function<Issue(CarreMagique&)>;
  auto auTrait = [](QuiJoue camp, double nombre = 150) {
    return [=](CarreMagique& j) { PositionCarre::EnCours(j, nombre, camp); };
  };
  auto enDebut = [](QuiJoue camp) { return [=](CarreMagique& j) { j.Choisir(camp); }; };
  auto avec = [](char signe, int chiffre, std::function<void(CarreMagique&)> preparer) {
    return [=](CarreMagique& j) {
      preparer(j);
      j.ChoisirOperation(static_cast<int>(std::string("+-*/").find(signe)));
      j.ChoisirChiffre(chiffre - 1);
    };
  };
  const Operation jouer = [](CarreMagique& j) { return j.JouerCoup().issue; };
  const Operation machine = [](CarreMagique& j) { return j.CoupOrdinateur().issue; };
  const Operation tirer = [](CarreMagique& j) { return j.TirerDepart().issue; };
  VerifierRefus<CarreMagique>(
      jeu,
      {
          {"an operation past 3", enDebut(QuiJoue::Vous),
           [](CarreMagique& j) { return j.ChoisirOperation(4); }, Issue::Refuse},
          {"an operation below 0", enDebut(QuiJoue::Vous),
           [](CarreMagique& j) { return j.ChoisirOperation(-1); }, Issue::Refuse},
          {"a digit past 8", enDebut(QuiJoue::Vous),
           [](CarreMagique& j) { return j.ChoisirChiffre(9); }, Issue::Refuse},
          {"nobody chosen", enDebut(QuiJoue::Vous),
           [](CarreMagique& j) { return j.Choisir(QuiJoue::Personne).issue; }, Issue::Refuse},
          {"the player's turn chosen again", auTrait(QuiJoue::Vous),
           [](CarreMagique& j) { return j.Choisir(QuiJoue::Vous).issue; }, Issue::SansEffet},
          {"no digit", auTrait(QuiJoue::Vous), jouer, Issue::SansEffet},
          {"a division not whole", avec('/', 7, auTrait(QuiJoue::Vous)), jouer, Issue::Refuse},
          {"past a double", avec('*', 2, auTrait(QuiJoue::Vous, 1e308)), jouer, Issue::Refuse},
          {"the player out of turn", avec('+', 1, auTrait(QuiJoue::Moi)), jouer, Issue::Refuse},
          {"a start number past a double", enDebut(QuiJoue::Vous),
           [](CarreMagique& j) { return j.ValiderDepart("1e999").issue; }, Issue::Refuse},
          {"a draw made of a line",
           [](CarreMagique& j) {
             j.Choisir(QuiJoue::Moi);
             ImposerTirages({TirageDonnant(951, 900, 100)});
           },
           tirer, Issue::Refuse},
          {"a draw the player was chosen for", enDebut(QuiJoue::Vous), tirer, Issue::Refuse},
          {"a draw once under way", auTrait(QuiJoue::Moi), tirer, Issue::Refuse},
          {"the computer before a start number", enDebut(QuiJoue::Moi), machine, Issue::Refuse},
          {"the computer on the player's turn", auTrait(QuiJoue::Vous), machine, Issue::Refuse},
          {"the computer twice in a row",
           [&](CarreMagique& j) {
             auTrait(QuiJoue::Moi)(j);
             j.CoupOrdinateur();
           },
           machine, Issue::Refuse},
          {"a start number once under way", auTrait(QuiJoue::Vous),
           [](CarreMagique& j) { return j.ValiderDepart("150").issue; }, Issue::Refuse},
      });
}

// ---- The end of the game ----

TEST_F(CarreMagiquePartie, TheEighthLineEndsTheGameWithTheResult) {
  struct Cas {
    int vous, moi, camp;
    std::string resultat;
  };
  const std::vector<Cas> cas = {
      {4, 3, 1, "Vous gagnez"}, {3, 4, 1, "** égalité **"}, {4, 3, 2, "** égalité **"},
      {2, 5, 1, "Je gagne"},    {0, 7, 2, "Je gagne"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.resultat);
    PositionCarre::Restent(jeu, dossier, {{5, "159"}}, c.vous);
    ASSERT_EQ(jeu.Scores(2), c.moi);
    // The last line, 951, taken by the player's "+ 1" or the computer's.
    PositionCarre::EnCours(jeu, 950, c.camp == 1 ? QuiJoue::Vous : QuiJoue::Moi);
    Choisir('+', 1);
    const FinDeCoup fin = c.camp == 1 ? jeu.JouerCoup().fin : jeu.CoupOrdinateur().fin;
    EXPECT_EQ(fin.ligne, 5);
    EXPECT_EQ(fin.message, c.resultat);
    EXPECT_EQ(jeu.LignesPrises(), 8);

    // Moves go on after the end, take nothing and give the result again.
    Choisir('+', 8);
    const CoupJoueur coup = jeu.JouerCoup();
    EXPECT_EQ(jeu.Nombre(), 959);
    EXPECT_EQ(coup.fin.ligne, 0);
    EXPECT_EQ(coup.fin.message, c.resultat);
    EXPECT_EQ(jeu.Trait(), QuiJoue::Vous);  // nothing passes at the end
    jeu.Choisir(QuiJoue::Moi);
    EXPECT_EQ(jeu.CoupOrdinateur().fin.message, c.resultat);
    EXPECT_EQ(jeu.LignesPrises(), 8);
  }
}

}  // namespace

namespace {

// FNV-1a: a short fingerprint of a long transcript.
std::uint64_t Empreinte(const std::string& texte) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : texte) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Exact(double x) {
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.17g", x);
  return tampon;
}

// The fingerprints of one game's moves as parties_enregistrees.txt keeps them,
// one game a line: two hex digits a move. A changed move is named at its place
// 255 times in 256, else a few moves on; the whole transcript's fingerprint
// below still catches every change.
std::string Empreintes(const std::vector<std::string>& coups) {
  std::string empreintes;
  for (const std::string& coup : coups) {
    char tampon[4];
    std::snprintf(tampon, sizeof tampon, "%02x", static_cast<unsigned>(Empreinte(coup) & 0xff));
    empreintes += tampon;
  }
  return empreintes;
}

// The first move of these games that differs from the record, named by its
// game and its place; empty when every move is as recorded.
std::string PremiereDifference(const std::vector<std::vector<std::string>>& parties,
                               const std::string& fichier) {
  std::ifstream enregistrees(fichier);
  if (!enregistrees) return "no record in " + fichier;
  std::string enregistree;
  for (std::size_t partie = 0; partie < parties.size(); ++partie) {
    std::getline(enregistrees, enregistree);
    const std::string jouee = Empreintes(parties[partie]);
    for (std::size_t coup = 0; coup < parties[partie].size(); ++coup)
      if (jouee.compare(2 * coup, 2, enregistree, 2 * coup, 2) != 0)
        return "game of seed " + std::to_string(partie + 1) + ", move " + std::to_string(coup + 1) +
               " now gives: " + parties[partie][coup];
    if (jouee.size() < enregistree.size())
      return "game of seed " + std::to_string(partie + 1) + " now ends after move " +
             std::to_string(parties[partie].size());
  }
  return "";
}

}  // namespace

// Seeded games of a player choosing at random against the computer, written
// down move by move; the record was taken before the line matching was
// rewritten, so every move the computer chooses, and every draw, stays. A
// change names the first move that differs; TOLVANE_ENREGISTRER=1 records the
// games anew.
TEST_F(CarreMagiquePartie, SeededGamesPlayMoveForMoveAsRecorded) {
  std::vector<std::vector<std::string>> parties;
  int coups = 0, lignes = 0;
  for (std::uint64_t graine = 1; graine <= 300; ++graine) {
    std::vector<std::string>& partie = parties.emplace_back();
    AmorcerHasard(graine);
    std::mt19937 joueur(static_cast<std::uint32_t>(graine));
    jeu.NouvellePartie(dossier.repertoire());
    // Whoever gives the start number, the other side moves first.
    bool vousDabord = true;
    std::string depart;
    if (graine % 3 == 0) {
      const std::string texte = std::to_string(static_cast<int>(joueur() % 2001) - 1000);
      vousDabord = jeu.ValiderDepart(texte).issue != Issue::Joue;
      depart += "D" + texte + (vousDabord ? "-" : "+");
    }
    if (jeu.Etat() != 0) jeu.Choisir(QuiJoue::Moi);
    while (jeu.Etat() != 0) depart += jeu.TirerDepart().issue == Issue::Joue ? "T" : "t";
    partie.push_back(depart + Exact(jeu.Nombre()) + "\n");
    for (int n = 0; n < 150; ++n) {
      if (n > 0 || vousDabord) {
        CoupJoueur coup;
        do {  // a refused move is chosen again
          jeu.ChoisirOperation(static_cast<int>(joueur() % 4));
          jeu.ChoisirChiffre(static_cast<int>(joueur() % 9));
          coup = jeu.JouerCoup();
          partie.push_back("V" + std::to_string(static_cast<int>(coup.issue)) + coup.message + " " +
                           coup.fin.texteNombre + " " + std::to_string(coup.fin.ligne) + " " +
                           coup.fin.message + " " + Exact(jeu.Nombre()) + "\n");
        } while (coup.issue == Issue::Refuse);
        if (coup.fin.partieFinie) break;
      }
      const CoupMachine machine = jeu.CoupOrdinateur();
      partie.push_back("M" + machine.message + " " + machine.fin.texteNombre + " " +
                       std::to_string(machine.fin.ligne) + " " + machine.fin.message + " " +
                       Exact(jeu.Nombre()) + "\n");
      ++coups;
      if (machine.fin.partieFinie) break;
    }
    lignes += jeu.LignesPrises();
  }
  const std::string fichier = std::string(DOSSIER_ESSAIS) + "parties_enregistrees.txt";
  if (const char* enregistrer = std::getenv("TOLVANE_ENREGISTRER"); enregistrer && *enregistrer) {
    std::ofstream sortie(fichier);
    for (const auto& partie : parties) sortie << Empreintes(partie) << "\n";
    GTEST_SKIP() << "recorded in " << fichier;
  }
  EXPECT_EQ(PremiereDifference(parties, fichier), "");
  std::string transcription;
  for (const auto& partie : parties)
    for (const std::string& coup : partie) transcription += coup;
  EXPECT_GT(coups, 10000);
  EXPECT_GT(lignes, 600);
  EXPECT_EQ(transcription.size(), 4381044u);
  EXPECT_EQ(Empreinte(transcription), 7056411386064707465u);
}

namespace {

// Each line is named by the board's coordinates, the same the arrow keys
// tell: its two end cells lie on the row, column or diagonal it names.
TEST_F(CarreMagiquePartie, EachLineIsNamedAfterTheCellsAtItsEnds) {
  const char* const noms[] = {"la ligne 2",
                              "la ligne 3",
                              "la ligne 4",
                              "la colonne B",
                              "la colonne C",
                              "la colonne D",
                              "la diagonale de B2 à D4",
                              "la diagonale de D2 à B4"};
  for (int ligne = 1; ligne <= 8; ++ligne) {
    SCOPED_TRACE(ligne);
    const std::string nom = CarreMagique::NomLigne(ligne);
    EXPECT_EQ(nom, noms[ligne - 1]);
    const auto [premiere, seconde] = CarreMagique::CasesDeLigne(ligne);
    const auto place = [](int k) {
      return std::string(1, static_cast<char>('A' + k % 5)) + std::to_string(k / 5 + 1);
    };
    if (ligne <= 3) {
      EXPECT_EQ(premiere / 5, seconde / 5);
      EXPECT_EQ(nom.back(), place(premiere)[1]);
    } else if (ligne <= 6) {
      EXPECT_EQ(premiere % 5, seconde % 5);
      EXPECT_EQ(nom.back(), place(premiere)[0]);
    } else {
      // The diagonal's end cells and the two named lie on one line of the board.
      const int d = (seconde / 5 - premiere / 5), c = (seconde % 5 - premiere % 5);
      EXPECT_EQ(std::abs(d), std::abs(c));
      EXPECT_NE(nom.find(ligne == 7 ? "B2" : "D2"), std::string::npos);
    }
  }
  EXPECT_THROW(CarreMagique::NomLigne(0), std::out_of_range);
}

// Told and not shown: the line taken and by whom, what its end cells then say,
// each side's lines at the end, and the state on demand.
TEST_F(CarreMagiquePartie, LinesTakenAndTheStateAreWorded) {
  EXPECT_EQ(jeu.Situation(), "Choisissez qui joue en premier : Vous ou Moi.");
  PositionCarre::EnCours(jeu, 150, QuiJoue::Vous);
  Choisir('+', 9);
  const CoupJoueur coup = jeu.JouerCoup();  // 159 takes the column C
  EXPECT_EQ(coup.fin.annonce, "Vous prenez la colonne C");
  EXPECT_EQ(coup.fin.prise, "la colonne C prise par vous");
  EXPECT_EQ(coup.fin.decompte, "");
  EXPECT_EQ(jeu.Situation(),
            "À moi de jouer. Chiffre pour Calcul 159. Vous 1 ligne : la colonne C ; moi 0 ligne. "
            "Restent 7 lignes.");
  const CoupMachine machine = jeu.CoupOrdinateur();
  EXPECT_EQ(machine.fin.annonce, "Je prends " + CarreMagique::NomLigne(machine.fin.ligne));

  // The last line: the count of each side's lines comes with the result.
  PositionCarre::Restent(jeu, dossier, {{8, "357"}}, 1);  // the player took the first of the seven
  PositionCarre::EnCours(jeu, 350, QuiJoue::Vous);
  Choisir('+', 7);
  const FinDeCoup fin = jeu.JouerCoup().fin;
  EXPECT_TRUE(fin.partieFinie);
  EXPECT_EQ(fin.message, "Je gagne");
  EXPECT_EQ(fin.decompte,
            "Vous 2 lignes : la ligne 2, la diagonale de D2 à B4 ; moi 6 lignes : la ligne 3, "
            "la ligne 4, la colonne B, la colonne C, la colonne D, la diagonale de B2 à D4");
  EXPECT_EQ(jeu.Situation().rfind("Partie finie : Je gagne.", 0), 0u);
}

}  // namespace
