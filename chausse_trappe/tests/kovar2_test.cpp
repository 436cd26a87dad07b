// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Chausse Trappe" window driven by clicks: moves, proposals and scores
// that carry over the run.

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Calculs.h"
#include "EssaiTrappe.h"
#include "JeuTrappe.h"
#include "Nombres.h"
#include "PositionTrappe.h"
#include "kovar2.h"
#include "testui.h"

namespace {

using testui::Caption;
using testui::Checked;
using testui::Click;
using testui::Find;

const std::string kTousJouesAVous = kTousJoues + ", à vous";

// The draw that gives a secret: floor(r * 80) + 20.
float Tirage(int secret) {
  return TirageDonnant(secret, 80, 20);
}

// One engine for the whole run, as in the program, and the window's slot.
class Kovar2 : public Essai {
 protected:
  void Ouvrir(int secretJoueur, int secretProgramme) {
    ImposerTirages({Tirage(secretJoueur), Tirage(secretProgramme)});
    slot.show();
    fenetre = slot.form()->window();
  }

  void Fermer() {
    Click(fenetre, "Command2");
    ASSERT_TRUE(testui::WaitFor([&] { return slot.form() == nullptr; }));
    fenetre = nullptr;
  }

  // The player's move: a digit 1..9, an operation 1..4, then "Valider".
  void Jouer(int chiffre, int operation) {
    Click(fenetre, ui::Indexed("Option1", chiffre - 1));
    Click(fenetre, ui::Indexed("Option2", operation - 1));
    Click(fenetre, "Command1");
  }

  bool Visible(const std::string& nom) { return Find(fenetre, nom)->isVisibleTo(fenetre); }

  void Proposer(const std::string& texte) {
    testui::Type(fenetre, "Text3", texte);
    Click(fenetre, "Command1");
  }

  JeuTrappe jeu;
  ui::FormSlot slot{[this] { return std::make_unique<kovar2>(jeu); }};
  QWidget* fenetre = nullptr;
};

TEST_F(Kovar2, OpensWithItsControlsInPlaceAndANewGame) {
  Ouvrir(99, 47);  // the player's secret at the top of its range
  EXPECT_EQ(fenetre->windowTitle(), "Chausse Trappe");
  EXPECT_EQ(fenetre->size(), QSize(445, 198));

  const std::pair<const char*, const char*> captions[] = {
      {"Command2", "Fin du Jeu"},
      {"Option3(0)", "Vous"},
      {"Option3(1)", "Moi"},
      {"Option2(0)", "+"},
      {"Option2(1)", "-"},
      {"Option2(2)", "*"},
      {"Option2(3)", "/"},
      {"Option1(0)", "1"},
      {"Option1(8)", "9"},
      {"Command1", "Valider"},
      {"Label4(0)", "Nombre secret"},
      {"Label4(1)", "Nombre pour Calcul"},
      {"Label4(2)", "Score"},
      {"Label4(3)", "Score Programme"},
      {"Label5(0)", "0"},
      {"Label5(1)", "0"},
      {"Label1", "1"},
      {"Text3", "99"},
      {"Label2", "Qui joue en 1er ?"},
  };
  for (const auto& [nom, caption] : captions) EXPECT_EQ(Caption(fenetre, nom), caption) << nom;
  const std::pair<const char*, const char*> cadres[] = {{"Frame4", "Qui Joue ?"},
                                                        {"Frame1", "VOUS"},
                                                        {"Frame3", "Opérations"},
                                                        {"Frame2", "Chiffres Disponibles"}};
  for (const auto& [nom, titre] : cadres)
    EXPECT_EQ(Find<QGroupBox>(fenetre, nom)->title().toStdString(), titre);

  // Twips / 15, inside their frames.
  EXPECT_EQ(Find(fenetre, "Option1(4)")->geometry(), QRect(119, 14, 29, 22));
  EXPECT_EQ(Find(fenetre, "Option1(5)")->geometry(), QRect(21, 35, 29, 22));
  EXPECT_EQ(Find(fenetre, "Option1(5)")->parentWidget(), Find(fenetre, "Frame2"));
  EXPECT_EQ(Find(fenetre, "Frame2")->parentWidget(), Find(fenetre, "Frame1"));
  EXPECT_EQ(Find(fenetre, "Command1")->geometry(), QRect(7, 91, 78, 50));
  EXPECT_EQ(Find(fenetre, "Label4(3)")->parentWidget(), fenetre);
  EXPECT_EQ(Find(fenetre, "Label5(0)")->parentWidget(), Find(fenetre, "Frame1"));
  const QFont signe = Find(fenetre, "Option2(3)")->font();
  EXPECT_TRUE(signe.bold());
  EXPECT_EQ(signe.pointSizeF(), 13.5);

  EXPECT_FALSE(Checked(fenetre, "Option3(0)"));
  EXPECT_FALSE(Checked(fenetre, "Option3(1)"));
  // The keyboard starts on who plays first, not on the button that closes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Option3(0)");
}

TEST_F(Kovar2, ValiderWaitsForADigitAndAnOperationAndTheComputerAnswersAtOnce) {
  Ouvrir(47, 99);
  Click(fenetre, "Command1");
  Click(fenetre, "Option1(8)");
  Click(fenetre, "Command1");
  EXPECT_TRUE(Visible("Option1(8)"));
  EXPECT_EQ(jeu.NombreCoups(), 0);
  EXPECT_EQ(Caption(fenetre, "Label2"), "Qui joue en 1er ?");

  // No "Qui Joue ?" button selected yet: the move is played all the same.
  Click(fenetre, "Option2(0)");
  Click(fenetre, "Command1");
  EXPECT_FALSE(Visible("Option1(8)"));
  EXPECT_FALSE(Checked(fenetre, "Option2(0)"));
  EXPECT_EQ(jeu.Historique()[0], 10);
  // From 10 towards 99 the computer multiplies by 9.
  EXPECT_EQ(Caption(fenetre, "Label2"), "j'ai joué * 9 , à vous");
  EXPECT_EQ(Caption(fenetre, "Label1"), "90");
  EXPECT_TRUE(Checked(fenetre, "Option3(0)"));
  EXPECT_FALSE(Checked(fenetre, "Option3(1)"));
  EXPECT_EQ(jeu.NombreCoups(), 2);
}

TEST_F(Kovar2, AWholeGameToTheProposalsThenAnother) {
  Ouvrir(47, 99);
  Click(fenetre, "Option3(0)");
  // Dividing by each digit in turn keeps the number small and away from both secrets.
  for (int chiffre = 1; chiffre <= 9; ++chiffre) {
    Jouer(chiffre, 4);
    EXPECT_FALSE(Visible(ui::Indexed("Option1", chiffre - 1))) << chiffre;
    EXPECT_EQ(Caption(fenetre, "Label1"), TexteCourt(jeu.NombreCalcul())) << chiffre;
    if (chiffre < 9) {
      EXPECT_EQ(Caption(fenetre, "Label2").rfind("j'ai joué ", 0), 0u) << chiffre;
      EXPECT_EQ(Caption(fenetre, "Label4(0)"), "Nombre secret") << chiffre;
    }
  }
  EXPECT_EQ(jeu.NombreCoups(), 18);
  EXPECT_EQ(Caption(fenetre, "Label2"), kTousJouesAVous);
  EXPECT_EQ(Caption(fenetre, "Label4(0)"), "Proposition");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Valider");
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "0");

  // The player's nine results sum to 93: the computer proposes 10.
  Proposer("99");
  EXPECT_EQ(Caption(fenetre, "Label2"),
            "Moi je vous propose : 10, Mon nombre secret était : 99, Vous marquez 3 points");
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "3");
  EXPECT_EQ(Caption(fenetre, "Label5(1)"), "0");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Autre partie");

  ImposerTirages({Tirage(33), Tirage(66)});
  Click(fenetre, "Command1");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Valider");
  EXPECT_EQ(Caption(fenetre, "Label4(0)"), "Nombre secret");
  EXPECT_EQ(Caption(fenetre, "Label1"), "1");
  EXPECT_EQ(Caption(fenetre, "Text3"), "33");
  EXPECT_EQ(Caption(fenetre, "Label2"), "Qui joue en 1er ?");
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "3");
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(Visible(ui::Indexed("Option1", i))) << i;
    EXPECT_FALSE(Checked(fenetre, ui::Indexed("Option1", i))) << i;
  }
  EXPECT_FALSE(Checked(fenetre, "Option3(0)"));
}

TEST_F(Kovar2, RepeatedClicksOnVousStartOneTurnAndNothingScoresAfterTheVerdict) {
  // Entries left by a first game, which the player won 3 to 0.
  jeu = PositionTrappe::Suite();
  Ouvrir(47, 99);
  // A first click, a second one past the double-click time, a third through
  // the button's own click (the keyboard's and screen readers' way).
  Click(fenetre, "Option3(0)");
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  Click(fenetre, "Option3(0)");
  Find<QRadioButton>(fenetre, "Option3(0)")->click();
  EXPECT_EQ(jeu.RangHistorique(), 1);
  std::array<std::int64_t, 10> resultats = PositionTrappe::kHistoriqueSuite;
  for (int chiffre = 1; chiffre <= 9; ++chiffre) {
    resultats[static_cast<std::size_t>(chiffre)] = jeu.NombreCalcul() / chiffre;
    Jouer(chiffre, 4);
  }
  ASSERT_EQ(Caption(fenetre, "Label2"), kTousJouesAVous);
  // All nine results of this game are in the history, none of the first one.
  EXPECT_EQ(jeu.Historique(), resultats);
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_NE(resultats[i], PositionTrappe::kHistoriqueSuite[i]) << i;
  Proposer("99");
  const std::string verdict =
      "Moi je vous propose : 10, Mon nombre secret était : 99, Vous marquez 3 points";
  EXPECT_EQ(Caption(fenetre, "Label2"), verdict);

  // Whatever is clicked, the game stays judged; only "Autre partie" goes on.
  for (const char* nom : {"Option3(1)", "Option3(0)", "Option3(1)", "Option3(1)"}) {
    Click(fenetre, nom);
    EXPECT_EQ(jeu.Joueur().Score, 6) << nom;
    EXPECT_EQ(jeu.Programme().Score, 0) << nom;
    EXPECT_EQ(jeu.Etape(), EtapeFinie) << nom;
    EXPECT_EQ(Caption(fenetre, "Label2"), verdict) << nom;
    EXPECT_EQ(Caption(fenetre, "Label5(0)"), "6") << nom;
    EXPECT_EQ(Caption(fenetre, "Command1"), "Autre partie") << nom;
  }
  ImposerTirages({Tirage(33), Tirage(66)});
  Proposer("99");  // the button now starts a new game
  EXPECT_EQ(jeu.Joueur().Score, 6);
  EXPECT_EQ(jeu.Etape(), EtapeJeu);
  EXPECT_EQ(Caption(fenetre, "Label2"), "Qui joue en 1er ?");
}

TEST_F(Kovar2, ThePlayersHitShowsTheNumberBeforeTheMoveAndTheScores) {
  Ouvrir(20, 99);
  Click(fenetre, "Option3(1)");  // the computer begins: "+ 9" gives 10
  EXPECT_EQ(Caption(fenetre, "Label2"), "j'ai joué + 9 , à vous");
  EXPECT_EQ(Caption(fenetre, "Label1"), "10");
  EXPECT_TRUE(Checked(fenetre, "Option3(0)"));

  Jouer(2, 3);
  EXPECT_EQ(Caption(fenetre, "Label2"), "Vous marquez 5 points");
  EXPECT_EQ(Caption(fenetre, "Label1"), "10");
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "5");
  EXPECT_EQ(Caption(fenetre, "Label5(1)"), "0");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Autre partie");

  // An operation chosen after the end stays chosen in the next game.
  Click(fenetre, "Option2(0)");
  ImposerTirages({Tirage(20), Tirage(99)});
  Click(fenetre, "Command1");
  EXPECT_TRUE(Checked(fenetre, "Option2(0)"));
  Click(fenetre, "Option1(8)");
  Click(fenetre, "Command1");
  EXPECT_EQ(jeu.Historique()[0], 10);
  EXPECT_EQ(jeu.Joueur().ChiffreJoue[9], 1);
}

TEST_F(Kovar2, ScoresCarryOverClosingAndReopeningTheWindow) {
  Ouvrir(47, 20);
  // "Moi" twice: the computer plays twice in a row, "+ 9" then "* 2".
  Click(fenetre, "Option3(1)");
  Click(fenetre, "Option3(1)");
  EXPECT_EQ(Caption(fenetre, "Label2"),
            "j'ai joué * 2   Je marque 5 points, mon nombre secret était = 20, à vous");
  EXPECT_EQ(Caption(fenetre, "Label1"), "20");
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "0");
  EXPECT_EQ(Caption(fenetre, "Label5(1)"), "5");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Autre partie");
  EXPECT_TRUE(Checked(fenetre, "Option3(0)"));

  Fermer();
  Ouvrir(20, 99);
  // A fresh window shows 0 until the next end of game shows the totals.
  EXPECT_EQ(Caption(fenetre, "Label5(1)"), "0");
  EXPECT_EQ(Caption(fenetre, "Command1"), "Valider");
  EXPECT_EQ(Caption(fenetre, "Label1"), "1");
  EXPECT_FALSE(Checked(fenetre, "Option2(1)"));
  Click(fenetre, "Option3(1)");
  Jouer(2, 3);
  EXPECT_EQ(Caption(fenetre, "Label5(0)"), "5");
  EXPECT_EQ(Caption(fenetre, "Label5(1)"), "5");
}

// The computer's answer that reaches its secret ends the game with the turn
// back on "Vous", as every end of game leaves it.
TEST_F(Kovar2, TheComputersWinningAnswerLeavesVousSelected) {
  Ouvrir(47, 20);
  Jouer(9, 1);  // 1 + 9, then the computer's "* 2"
  EXPECT_EQ(Caption(fenetre, "Label2"),
            "j'ai joué * 2   Je marque 5 points, mon nombre secret était = 20, à vous");
  EXPECT_TRUE(Checked(fenetre, "Option3(0)"));
  EXPECT_FALSE(Checked(fenetre, "Option3(1)"));
}

// A move played with the keyboard alone hides its digit; Tab and Shift+Tab
// still reach the digits left, whichever one had the focus.
TEST_F(Kovar2, TabAndShiftTabReachTheDigitsLeftAfterAMove) {
  Ouvrir(47, 99);
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  auto touche = [&](const std::string& nom, Qt::Key key) {
    QWidget* control = Find(fenetre, nom);
    control->setFocus();
    QTest::keyClick(control, key);
  };
  touche("Option1(8)", Qt::Key_Space);
  touche("Option2(0)", Qt::Key_Space);
  touche("Command1", Qt::Key_Return);
  ASSERT_EQ(jeu.Historique()[0], 10);
  ASSERT_FALSE(Visible("Option1(8)"));
  auto chiffre = [&] {
    const QString nom = QApplication::focusWidget()->objectName();
    return nom.startsWith("Option1(") && QApplication::focusWidget()->isVisible();
  };
  Find(fenetre, "Command1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_TRUE(chiffre()) << QApplication::focusWidget()->objectName().toStdString();
  Find(fenetre, "Option2(0)")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(chiffre()) << QApplication::focusWidget()->objectName().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Checked(fenetre, QApplication::focusWidget()->objectName().toStdString()));
}

}  // namespace

namespace {

// The number for calculation is told after every move, even one that leaves
// it as it was; F2 tells the state with the choice being made.
TEST_F(Kovar2, TheNumberIsToldAfterEveryMoveAndTheStateOnF2) {
  Ouvrir(47, 99);
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  EXPECT_EQ(testui::ToldSince(fenetre, 0),
            (std::vector<std::string>{"Qui joue en 1er ?",
                                      "Votre nombre secret 47. Nombre pour Calcul 1"}));
  const std::size_t avant = testui::ToldSoFar(fenetre);
  Jouer(1, 3);  // 1 * 1: unchanged, told all the same
  EXPECT_EQ(testui::ToldSince(fenetre, avant),
            (std::vector<std::string>{"Nombre pour Calcul 1", "j'ai joué + 9 , à vous",
                                      "Nombre pour Calcul 10"}));

  Click(fenetre, "Option2(0)");
  const std::size_t etat = testui::ToldSoFar(fenetre);
  QTest::keyClick(fenetre, Qt::Key_F2);
  EXPECT_EQ(testui::ToldSince(fenetre, etat),
            std::vector<std::string>{
                "À vous de jouer. Nombre pour Calcul 10. Votre nombre secret 47. Chiffres "
                "disponibles : 2, 3, 4, 5, 6, 7, 8, 9. Opération choisie : +, chiffre choisi : "
                "aucun. Score 0, Score Programme 0."});
}

}  // namespace

namespace {

// What the window shows leaves unsaid is told, and what it shows stays: the
// start of the player's turn, the computer's last move hidden behind the
// guessing stage's message, the box that still shows the player's own secret,
// and the proposal before its verdict.
TEST_F(Kovar2, WhatTheWindowLeavesUnsaidIsTold) {
  Ouvrir(47, 99);
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  std::size_t avant = testui::ToldSoFar(fenetre);
  Click(fenetre, "Option3(0)");
  EXPECT_EQ(testui::ToldSince(fenetre, avant), std::vector<std::string>{"À vous de jouer"});

  for (int chiffre = 1; chiffre < 9; ++chiffre) Jouer(chiffre, 4);
  const std::int64_t avantDernier = jeu.NombreCalcul() / 9;
  avant = testui::ToldSoFar(fenetre);
  Jouer(9, 4);
  const std::vector<std::string> dit = testui::ToldSince(fenetre, avant);
  ASSERT_EQ(dit.size(), 3u);
  EXPECT_EQ(dit[0], "Nombre pour Calcul " + TexteCourt(avantDernier));
  EXPECT_EQ(dit[1], kTousJouesAVous);
  EXPECT_EQ(dit[2].rfind("Mon dernier coup : ", 0), 0u) << dit[2];
  EXPECT_EQ(dit[2].substr(dit[2].find(", Nombre pour Calcul ")),
            ", Nombre pour Calcul " + TexteCourt(jeu.NombreCalcul()));
  EXPECT_EQ(Caption(fenetre, "Label2"), kTousJouesAVous);
  auto boite = [&] {
    QAccessibleInterface* boite = QAccessible::queryAccessibleInterface(Find(fenetre, "Text3"));
    return boite->text(QAccessible::Name) + " | " + boite->text(QAccessible::Description);
  };
  EXPECT_EQ(Caption(fenetre, "Label4(0)"), "Proposition");
  EXPECT_EQ(boite(), "Proposition | " + QString::fromUtf8(kCaseProposition));

  // The window keeps its last 32 texts: the newest are at the end. Clicked,
  // « Valider » has the focus, and its new caption is told.
  Proposer("99");
  testui::ToldSoFar(fenetre);
  const std::vector<std::string> tout = testui::Told(fenetre);
  EXPECT_EQ(std::vector<std::string>(tout.end() - 4, tout.end()),
            (std::vector<std::string>{
                "Votre proposition : 99",
                "Moi je vous propose : 10, Mon nombre secret était : 99, Vous marquez 3 points",
                "Score 3", "Autre partie"}));
  ImposerTirages({Tirage(33), Tirage(66)});
  Click(fenetre, "Command1");
  EXPECT_EQ(boite(), "Nombre secret | ");
}

}  // namespace
