// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Carré Magique" window driven by clicks: the opening, the turn flow
// and whole games.

#include "kovar1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Calculs.h"
#include "EssaiCarre.h"
#include "kovar.h"
#include "testui.h"

namespace {

using testui::Caption;
using testui::Checked;
using testui::Click;
using testui::Find;
using testui::Type;

const QColor kVous(255, 128, 128), kMoi(128, 255, 255);

// The draw that makes the computer's start number `n`.
float Depart(int n) {
  return TirageDonnant(n, 900, 100);
}

// The program's way of holding the window: one engine for the whole run.
class Kovar1 : public Essai {
 protected:
  Kovar1() : slot([this] { return std::make_unique<kovar1>(jeu, dossier.repertoire()); }) {
    dossier.Ecrire(kCarre);
  }

  QWidget* Ouvrir() {
    slot.show();
    return slot.form()->window();
  }

  static QColor Couleur(QWidget* w, int cellule) {
    return Find<QPushButton>(w, ui::Indexed("Command1", cellule))
        ->palette()
        .color(QPalette::Button);
  }

  // The computer begins from `n`, and it is the player's turn.
  static void MoiCommenceA(QWidget* w, int n) {
    ImposerTirages({Depart(n)});
    Click(w, "Option1(1)");
    ASSERT_EQ(Caption(w, "Label2"), "A vous");
    ASSERT_EQ(Caption(w, "Text1"), std::to_string(n));
  }

  DossierEssai dossier;
  CarreMagique jeu;
  ui::FormSlot slot;
};

TEST_F(Kovar1, OpensWithTheBoardFromTheFileAndNothingChosen) {
  QWidget* w = Ouvrir();
  EXPECT_EQ(w->windowTitle(), "Carré Magique");
  EXPECT_EQ(w->size(), QSize(430, 267));
  const char* carre[] = {"8", "1", "6", "3", "5", "7", "4", "9", "2"};
  int dans = 0;
  for (int k = 0; k < 25; ++k) {
    const bool bordure = k < 5 || k >= 20 || k % 5 == 0 || k % 5 == 4;
    EXPECT_EQ(Caption(w, ui::Indexed("Command1", k)), bordure ? "." : carre[dans++]) << k;
  }
  EXPECT_EQ(Find(w, "Command1(12)")->geometry(), QRect(63, 70, 27, 27));
  EXPECT_EQ(Find(w, "Option3(5)")->geometry(), QRect(21, 35, 27, 15));
  EXPECT_EQ(Find(w, "Option2(3)")->font().pointSizeF(), 18);
  EXPECT_TRUE(Find(w, "Option2(3)")->font().bold());
  EXPECT_EQ(Caption(w, "Label1"), "  Chiffre de Départ  ");
  EXPECT_EQ(Caption(w, "Label2"), "Choisir qui joue en 1er");
  EXPECT_EQ(Caption(w, "Text1"), "???");
  EXPECT_FALSE(Find(w, "Command3")->isVisibleTo(w));
  for (const char* nom : {"Option1(0)", "Option1(1)", "Option2(0)", "Option3(0)"})
    EXPECT_FALSE(Checked(w, nom)) << nom;
  EXPECT_EQ(Find(w, "Option1(0)")->palette().color(QPalette::Window), kVous);
  EXPECT_EQ(Find(w, "Option1(1)")->palette().color(QPalette::Window), kMoi);

  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget(), Find(w, "Command1(0)"));
  std::vector<std::string> ordre;
  for (QWidget* suivant = Find(w, "Command1(0)"); ordre.size() < 46;
       suivant = suivant->nextInFocusChain())
    if (suivant->focusPolicy() & Qt::TabFocus) ordre.push_back(suivant->objectName().toStdString());
  std::vector<std::string> attendu;
  for (int k = 0; k < 25; ++k) attendu.push_back(ui::Indexed("Command1", k));
  attendu.insert(attendu.end(), {"Option1(0)", "Option1(1)", "Text1", "Option2(0)", "Option2(1)",
                                 "Option2(2)", "Option2(3)", "Command2"});
  for (int i = 0; i < 9; ++i) attendu.push_back(ui::Indexed("Option3", i));
  attendu.insert(attendu.end(), {"Command3", "Command4", "Command1(0)", "Command1(1)"});
  EXPECT_EQ(ordre, attendu);
}

TEST_F(Kovar1, ThePlayerBeginsAndTheComputerPlaysOnTheStartNumberAtOnce) {
  QWidget* w = Ouvrir();
  Click(w, "Option1(0)");
  EXPECT_EQ(Caption(w, "Label2"), "Donner le chiffre de départ");
  ASSERT_TRUE(Find(w, "Command3")->isVisibleTo(w));

  for (const char* refuse : {"537", "1e999"}) {  // a line's digits; past every number
    Type(w, "Text1", refuse);
    Click(w, "Command3");
    EXPECT_EQ(Caption(w, "Label2"), "Chiffre de Départ invalide") << refuse;
    EXPECT_TRUE(Find(w, "Command3")->isVisibleTo(w));
    EXPECT_TRUE(Checked(w, "Option1(0)"));
  }

  Type(w, "Text1", "100");  // nothing takes a line from 100: the computer draws "+" 5
  ImposerTirages({TirageDonnant(5, 9, 1), TirageDonnant(1, 4, 1)});
  Click(w, "Command3");
  EXPECT_FALSE(Find(w, "Command3")->isVisibleTo(w));
  EXPECT_EQ(Caption(w, "Label2"), "J'ai joué + 5");
  EXPECT_EQ(Caption(w, "Text1"), "105");
  EXPECT_EQ(Caption(w, "Label1"), " Chiffre pour Calcul ");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_FALSE(Checked(w, "Option1(1)"));
}

TEST_F(Kovar1, AStartNumberRefusedStandsForAMovePlayedBeforeAnyStart) {
  QWidget* w = Ouvrir();
  Click(w, "Option1(0)");
  Type(w, "Text1", "-618");  // line 1's digits, once its sign is dropped
  Click(w, "Command3");
  ASSERT_EQ(Caption(w, "Label2"), "Chiffre de Départ invalide");
  Click(w, "Option2(0)");
  Click(w, "Option3(0)");
  ImposerTirages({Depart(951)});  // the computer's draw, made of line 5, is refused
  Click(w, "Command2");
  EXPECT_EQ(Caption(w, "Text1"), "619");
  EXPECT_TRUE(Checked(w, "Option1(1)"));
  EXPECT_TRUE(Find(w, "Command3")->isVisibleTo(w));
}

TEST_F(Kovar1, AStartNumberAcceptedWhileMoiIsSelectedStillHasTheComputerPlay) {
  QWidget* w = Ouvrir();
  Click(w, "Option1(0)");
  ImposerTirages({Depart(951)});  // line 5's digits: refused, "Moi" stays selected
  Click(w, "Option1(1)");
  ASSERT_TRUE(Checked(w, "Option1(1)"));
  ASSERT_TRUE(Find(w, "Command3")->isVisibleTo(w));

  Type(w, "Text1", "350");
  Click(w, "Command3");  // the computer answers 350 + 7, line 2
  EXPECT_FALSE(Find(w, "Command3")->isVisibleTo(w));
  EXPECT_EQ(Caption(w, "Label2"), "J'ai joué + 7");
  EXPECT_EQ(Caption(w, "Text1"), "357");
  EXPECT_EQ(Couleur(w, 10), kMoi);
  EXPECT_EQ(Couleur(w, 14), kMoi);
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_FALSE(Checked(w, "Option1(1)"));
  EXPECT_EQ(jeu.Scores(2), 1);
}

TEST_F(Kovar1, TheComputerBeginsAndEachSidePaintsTheLinesItTakes) {
  QWidget* w = Ouvrir();
  ImposerTirages({Depart(951)});  // line 5's digits: refused, nothing shows it
  Click(w, "Option1(1)");
  EXPECT_EQ(Caption(w, "Label2"), "Choisir qui joue en 1er");
  EXPECT_EQ(Caption(w, "Text1"), "???");
  EXPECT_TRUE(Checked(w, "Option1(1)"));
  MoiCommenceA(w, 150);  // the next click draws again
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_FALSE(Checked(w, "Option1(1)"));

  Click(w, "Option2(3)");
  Click(w, "Option3(6)");
  Click(w, "Command2");  // 150 / 7
  EXPECT_EQ(Caption(w, "Label2"), "non divisible");
  EXPECT_EQ(Caption(w, "Text1"), "150");
  EXPECT_TRUE(Checked(w, "Option2(3)"));
  EXPECT_TRUE(Checked(w, "Option3(6)"));
  EXPECT_TRUE(Checked(w, "Option1(0)"));

  // 150 + 9 takes line 5 for the player; the computer answers 159 + 9 = 168,
  // which takes line 1.
  Click(w, "Option2(0)");
  Click(w, "Option3(8)");
  Click(w, "Command2");
  EXPECT_EQ(Caption(w, "Label2"), "J'ai joué + 9");
  EXPECT_EQ(Caption(w, "Text1"), "168");
  EXPECT_FALSE(Checked(w, "Option2(0)"));
  EXPECT_FALSE(Checked(w, "Option3(8)"));
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_EQ(Couleur(w, 2), kVous);
  EXPECT_EQ(Couleur(w, 22), kVous);
  EXPECT_EQ(Couleur(w, 5), kMoi);
  EXPECT_EQ(Couleur(w, 9), kMoi);
  const QColor standard = QApplication::palette().color(QPalette::Button);
  for (int k : {0, 1, 3, 4, 10, 14, 20, 24, 7, 12, 17}) EXPECT_EQ(Couleur(w, k), standard) << k;
  EXPECT_EQ(jeu.Scores(1), 1);
  EXPECT_EQ(jeu.Scores(2), 1);
}

TEST_F(Kovar1, TheLastLineShowsTheResultAndLaterMovesShowItAgain) {
  // Lines 151 to 157 beside the column C, 159: after each "* 1" of the
  // player the computer's "+ 1" takes the next of them, seven in all.
  dossier.Ecrire("8,1,6\n3,5,7\n4,9,2\n151,152,153,154,159,155,156,157\n");
  QWidget* w = Ouvrir();
  MoiCommenceA(w, 150);
  Click(w, "Option2(2)");
  for (int fois = 0; fois < 7; ++fois) {
    Click(w, "Option3(0)");
    Click(w, "Command2");
  }
  ASSERT_EQ(jeu.Scores(2), 7);
  ASSERT_EQ(Caption(w, "Text1"), "157");
  Click(w, "Option2(0)");
  Click(w, "Option3(1)");
  testui::ToldSoFar(w);
  const std::vector<std::string> avant = testui::Told(w);
  Click(w, "Command2");  // 159 takes the last line
  EXPECT_EQ(Caption(w, "Label2"), "Je gagne");
  // The number, the line, then the verdict with each side's lines. The moves
  // before told more than the window keeps: what is new follows what is left
  // of them.
  testui::ToldSoFar(w);
  const std::vector<std::string> apres = testui::Told(w);
  std::size_t garde = std::min(avant.size(), apres.size());
  while (garde > 0 &&
         !std::equal(avant.end() - static_cast<std::ptrdiff_t>(garde), avant.end(), apres.begin()))
    --garde;
  EXPECT_EQ(
      std::vector<std::string>(apres.begin() + static_cast<std::ptrdiff_t>(garde), apres.end()),
      (std::vector<std::string>{
          "Chiffre pour Calcul 159", "Vous prenez la colonne C", "Je gagne",
          "Vous 1 ligne : la colonne C ; moi 7 lignes : la ligne 2, la ligne 3, la ligne 4, "
          "la colonne B, la colonne D, la diagonale de B2 à D4, la diagonale de D2 à B4"}));
  EXPECT_EQ(Couleur(w, 2), kVous);
  EXPECT_TRUE(Checked(w, "Option1(0)"));  // the turn does not pass

  Click(w, "Option3(0)");
  Click(w, "Command2");
  EXPECT_EQ(Caption(w, "Text1"), "160");
  EXPECT_EQ(Caption(w, "Label2"), "Je gagne");
  Click(w, "Option1(1)");  // the computer plays a move that takes nothing
  EXPECT_EQ(Caption(w, "Label2"), "Je gagne");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_EQ(jeu.LignesPrises(), 8);
}

TEST_F(Kovar1, FinDuJeuThenReopeningGivesAFreshGameWithTheOperationStillInForce) {
  QWidget* w = Ouvrir();
  MoiCommenceA(w, 150);
  Click(w, "Option2(0)");
  Click(w, "Option3(8)");
  Click(w, "Command2");
  ASSERT_EQ(Couleur(w, 5), kMoi);
  Click(w, "Option2(2)");  // "*", then the window is closed
  Click(w, "Command4");
  ASSERT_TRUE(testui::WaitFor([&] { return slot.form() == nullptr; }));

  w = Ouvrir();
  EXPECT_EQ(Caption(w, "Label2"), "Choisir qui joue en 1er");
  EXPECT_EQ(Caption(w, "Text1"), "???");
  EXPECT_FALSE(Checked(w, "Option2(2)"));
  EXPECT_NE(Couleur(w, 5), kMoi);
  EXPECT_EQ(jeu.LignesPrises(), 0);
  MoiCommenceA(w, 150);
  Click(w, "Option3(1)");  // only a digit: 150 * 2 = 300, then the computer
  Click(w, "Command2");    // finds 300 - 6 = 294, line 3
  EXPECT_EQ(Caption(w, "Label2"), "J'ai joué - 6");
  EXPECT_EQ(Caption(w, "Text1"), "294");
  EXPECT_EQ(Couleur(w, 15), kMoi);
  EXPECT_EQ(Couleur(w, 19), kMoi);
}

TEST_F(Kovar1, AMissingParameterFileIsToldByTheMenuAndTheNextClickTriesAgain) {
  std::filesystem::remove(dossier.fichier());
  ui::FormSlot menu([this] {
    return std::make_unique<kovar>(std::vector<kovar::Jeu>{
        {"Carré &Magique", "", [this] { slot.show(); }}, {"Chausse &Trappe", "", [] {}}});
  });
  menu.show();
  QWidget* fenetre = menu.form()->window();
  Click(fenetre, "Command1(1)");
  auto* message = fenetre->findChild<QMessageBox*>("MessageErreur");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text().toStdString(),
            "« Carré Magique » ne peut pas s'ouvrir.\n\nLe fichier « " + dossier.fichier() +
                " » est introuvable.");
  EXPECT_EQ(slot.form(), nullptr);
  message->accept();
  testui::Settle();

  dossier.Ecrire(kCarre);
  Click(fenetre, "Command1(1)");
  ASSERT_NE(slot.form(), nullptr);
  EXPECT_TRUE(slot.form()->isOpen());
  EXPECT_EQ(Caption(slot.form()->window(), "Command1(6)"), "8");
}

// With the keyboard alone: Space on "Valider" of the start number hides it, and
// the focus lands on the first operation, so the next Space cannot close the
// window.
TEST_F(Kovar1, TheStartNumberByKeyboardLeavesTheFocusOnTheOperations) {
  QWidget* w = Ouvrir();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  Click(w, "Option1(0)");
  Type(w, "Text1", "100");
  ImposerTirages({TirageDonnant(5, 9, 1), TirageDonnant(1, 4, 1)});  // "+" 5
  QWidget* valider = Find(w, "Command3");
  valider->setFocus();
  QTest::keyClick(valider, Qt::Key_Space);
  ASSERT_EQ(Caption(w, "Label2"), "J'ai joué + 5");
  EXPECT_EQ(QApplication::focusWidget(), Find(w, "Option2(0)"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(slot.form()->isOpen());
  EXPECT_TRUE(Checked(w, "Option2(0)"));
}

// Assistive technology's Toggle on "Vous" is the player's choice: the start
// box appears as after a click.
TEST_F(Kovar1, ToggleThroughAssistiveTechnologyChoosesWhoBegins) {
  QWidget* w = Ouvrir();
  QAccessible::queryAccessibleInterface(Find(w, "Option1(0)"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Caption(w, "Label2"), "Donner le chiffre de départ");
  EXPECT_TRUE(Find(w, "Command3")->isVisibleTo(w));
}

// A painted cell shows its side's colour flat across its face and tells screen
// readers whose line it is.
TEST_F(Kovar1, PaintedCellsShowTheirColourFlatAndSayWhoseLineItIs) {
  QWidget* w = Ouvrir();
  MoiCommenceA(w, 150);
  Click(w, "Option2(0)");
  Click(w, "Option3(8)");
  Click(w, "Command2");  // line 5 for the player (cells 2, 22), line 1 for the computer (5, 9)
  for (const auto& [cellule, couleur, camp] :
       {std::tuple{2, kVous, "C1, la colonne C prise par vous"},
        {22, kVous, "C5, la colonne C prise par vous"},
        {5, kMoi, "A2, la ligne 2 prise par moi"},
        {9, kMoi, "E2, la ligne 2 prise par moi"}}) {
    QWidget* bouton = Find(w, ui::Indexed("Command1", cellule));
    const QImage image = bouton->grab().toImage();
    for (QPoint p : {QPoint(image.width() / 2, image.height() / 4),
                     QPoint(image.width() / 4, image.height() / 2)})
      EXPECT_EQ(QColor(image.pixel(p)), couleur) << cellule;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bouton)->text(QAccessible::Name), camp)
        << cellule;
  }
}

// Where each sign is drawn, a click selects that sign, the lowest ink of "+"
// included (it lies inside the "-" button); and each digit's caption is closer
// to its own circle than to the next one.
TEST_F(Kovar1, AClickLandsOnTheSignItPointsAtAndDigitsSitWithTheirCircles) {
  QWidget* w = Ouvrir();
  QWidget* cadre = Find(w, "Frame4");
  auto encre = [](QWidget* option) {  // the caption's black ink, in the option's frame
    const QImage image = option->grab().toImage();
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 60) r |= QRect(x, y, 1, 1);
    return r.translated(option->pos());
  };
  QRect precedente;
  for (int i = 0; i < 4; ++i) {
    QWidget* option = Find(w, ui::Indexed("Option2", i));
    const QRect signe = encre(option);
    ASSERT_FALSE(signe.isEmpty()) << i;
    EXPECT_FALSE(signe.intersects(precedente)) << i;  // drawn apart, readable
    precedente = signe;
    for (QPoint p : {signe.center(), QPoint(signe.center().x(), signe.bottom()),
                     QPoint(signe.center().x(), signe.top())}) {
      QWidget* touche = cadre->childAt(p);
      ASSERT_EQ(touche, option) << i << " at " << p.y();
      QTest::mouseClick(touche, Qt::LeftButton, {}, touche->mapFrom(cadre, p));
      EXPECT_TRUE(Checked(w, ui::Indexed("Option2", i))) << i << " at " << p.y();
    }
  }

  for (int i : {0, 1, 2, 3, 5, 6, 7}) {
    auto* option = Find<QRadioButton>(w, ui::Indexed("Option3", i));
    auto* suivante = Find<QRadioButton>(w, ui::Indexed("Option3", i + 1));
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect rond =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const QRect chiffre = encre(option);
    const int avant = chiffre.left() - (option->x() + rond.right());
    const int apres = suivante->x() + rond.left() - chiffre.right();
    EXPECT_LE(avant * 2, apres) << i;  // clearly closer to its own circle
  }
}

}  // namespace

namespace {

// By ear: each move told in the order it happens, the board walked by the
// arrow keys, the two "Valider" told apart, and the state on F2.
TEST_F(Kovar1, EachMoveIsToldInOrderAndTheStateOnF2) {
  QWidget* w = Ouvrir();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  MoiCommenceA(w, 150);
  const std::size_t avant = testui::ToldSoFar(w);
  Click(w, "Option2(0)");
  Click(w, "Option3(8)");
  Click(w, "Command2");
  // The number after the player's own move and the line it took come before
  // the computer's move; F2 tells the turn, the number and each side's lines.
  EXPECT_EQ(testui::ToldSince(w, avant),
            (std::vector<std::string>{"Chiffre pour Calcul 159", "Vous prenez la colonne C",
                                      "Je réfléchis !!", "J'ai joué + 9", "Chiffre pour Calcul 168",
                                      "Je prends la ligne 2"}));

  const std::size_t etat = testui::ToldSoFar(w);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(testui::ToldSince(w, etat),
            std::vector<std::string>{"À vous de jouer. Chiffre pour Calcul 168. Vous 1 ligne : "
                                     "la colonne C ; moi 1 ligne : la ligne 2. Restent 6 lignes."});
}

TEST_F(Kovar1, TheBoardIsWalkedByArrowsAndEachValiderSaysWhatItConfirms) {
  QWidget* w = Ouvrir();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const auto nom = [&](const std::string& controle) {
    return QAccessible::queryAccessibleInterface(Find(w, controle))
        ->text(QAccessible::Name)
        .toStdString();
  };
  EXPECT_EQ(QApplication::focusWidget(), Find(w, "Command1(0)"));
  EXPECT_EQ(nom("Command1(0)"), "A1, bout de la diagonale de B2 à D4");
  for (const auto& [touche, cellule, dit] :
       {std::tuple{Qt::Key_Right, "Command1(1)", "B1, bout de la colonne B"},
        {Qt::Key_Down, "Command1(6)", "B2, 8"},
        {Qt::Key_Down, "Command1(11)", "B3, 3"},
        {Qt::Key_Right, "Command1(12)", "C3, 5"},
        {Qt::Key_Up, "Command1(7)", "C2, 1"}}) {
    QTest::keyClick(QApplication::focusWidget(), touche);
    EXPECT_EQ(QApplication::focusWidget(), Find(w, cellule));
    EXPECT_EQ(nom(cellule), dit);
  }
  EXPECT_EQ(nom("Command2"), "Valider le coup");
  EXPECT_EQ(nom("Command3"), "Valider le chiffre de départ");
}

}  // namespace
