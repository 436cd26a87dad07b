// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, on stand-in games: its layout as the games grow, its focus,
// and the game windows it opens and brings back. The program's own list is
// tested with the composition (jeux_test.cpp).

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "kovar.h"
#include "testui.h"

namespace {

using testui::Find;
using testui::WaitFor;

// A stand-in for a game window.
class Jeu : public ui::Form {
 public:
  // The game windows in these tests are this form, built afresh each time the jeu slot runs its
  // factory.
  Jeu() : ui::Form("jeu", "Jeu", 3000, 2000) {}
};

class Kovar : public ::testing::Test {
 protected:
  Kovar()
      : jeu([this] {
          // Counts the factory's runs, so a test can tell a window brought back from a second one
          // built.
          ++ouvertures;
          return std::make_unique<Jeu>();
        }),
        menu([this] {
          // This rules text ends in \r\n, which the menu shows as \n.
          return std::make_unique<kovar>(std::vector<kovar::Jeu>{
              {"Premier &Jeu", "Une règle\r\n", [this] { jeu.show(); }},
              {"Chausse &Trappe", "", [] { throw std::runtime_error("fichier introuvable"); }},
              {"Autre &Jeu", "", [] {}}});
        }) {
    // form() is read after show(), which builds the menu through its factory.
    menu.show();
    fenetre = menu.form()->window();
  }

  // A slot whose factory has not run has no form, so the null check comes first.
  static bool Ouvert(const ui::FormSlot& slot) { return slot.form() && slot.form()->isOpen(); }

  int ouvertures = 0;
  // Declared before menu, so it is built before it and destroyed after it, while the menu's first
  // entry shows this slot.
  ui::FormSlot jeu;
  ui::FormSlot menu;
  QWidget* fenetre = nullptr;
};

TEST_F(Kovar, EachGameHasItsButtonAndItsRulesBesideIt) {
  EXPECT_EQ(fenetre->windowTitle(), "Tolvane    [ Juin 2002 ]");
  EXPECT_EQ(fenetre->size(), QSize(567, 339));
  EXPECT_EQ(testui::Caption(fenetre, "Command1(0)"), "&Quitter");
  EXPECT_EQ(testui::Caption(fenetre, "Command1(1)"), "Premier &Jeu");
  EXPECT_EQ(testui::Caption(fenetre, "Text1(0)"), "Une règle\n");
  EXPECT_EQ(Find(fenetre, "Text1(0)")->accessibleName(), "Règle du jeu Premier Jeu");
  // Button i+1 and rules text i share row i, at y = 63 + 91 * i: Command1(2) sits in row 1 (154),
  // Text1(2) in row 2 (245).
  EXPECT_EQ(Find(fenetre, "Command1(2)")->geometry(), QRect(7, 154, 71, 78));
  EXPECT_EQ(Find(fenetre, "Text1(2)")->geometry(), QRect(91, 245, 463, 78));
}

// A fourth game adds a row of the same height below the others.
TEST(KovarJeux, TheWindowGrowsWithTheGames) {
  ui::FormSlot menu([] {
    return std::make_unique<kovar>(std::vector<kovar::Jeu>(4, {"&Jeu", "", [] {}}));
  });
  menu.show();
  // One more row of 91 gives 339 + 91 = 430, and the fourth game's button sits at 63 + 91 * 3 =
  // 336.
  EXPECT_EQ(menu.form()->window()->size(), QSize(567, 339 + 91));
  EXPECT_EQ(Find(menu.form()->window(), "Command1(4)")->geometry(), QRect(7, 336, 71, 78));
}

TEST_F(Kovar, FocusStartsOnQuitterAndTabGoesThroughButtonsThenRules) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  const char* ordre[] = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)",
                         "Text1(0)",    "Text1(1)",    "Text1(2)"};
  for (const char* nom : ordre) {
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), nom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// The second click finds the window open and brings it back, so the factory runs once.
TEST_F(Kovar, GameButtonShowsOneWindowAndBringsItBack) {
  testui::Click(fenetre, "Command1(1)");
  testui::Click(fenetre, "Command1(1)");
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(jeu.form()->isOpen());
}

TEST_F(Kovar, AWindowThatCannotLoadIsReportedAndTheMenuStaysUsable) {
  testui::Click(fenetre, "Command1(2)");
  QMessageBox* message = nullptr;
  // Polls until a message box is a child of the menu window; the assignment keeps it for the
  // checks.
  ASSERT_TRUE(WaitFor([&] { return (message = fenetre->findChild<QMessageBox*>()) != nullptr; }));
  EXPECT_NE(message->text().indexOf("« Chausse Trappe » ne peut pas s'ouvrir"), -1);
  EXPECT_NE(message->text().indexOf("fichier introuvable"), -1);
  message->accept();
  // The first entry still opens its window after the message, and only this click runs the
  // factory.
  testui::Click(fenetre, "Command1(1)");
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(Kovar, EscapeEndsTheProgramWithOtherWindowsOpen) {
  testui::Click(fenetre, "Command1(1)");
  // The menu is made active again after the game window is shown, so the key goes to the menu.
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  QTest::keyClick(fenetre, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !Ouvert(menu) && !Ouvert(jeu); }));
}

TEST_F(Kovar, AltQEndsTheProgramWithOtherWindowsOpen) {
  testui::Click(fenetre, "Command1(1)");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  // Alt+Q, the access key of &Quitter.
  QTest::keyClick(fenetre, Qt::Key_Q, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&] { return !Ouvert(menu) && !Ouvert(jeu); }));
}

}  // namespace
