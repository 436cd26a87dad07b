// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told beyond the focus: a window's messages, the
// values that change with a move, and boxes named after their label.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "testui.h"
#include "ui.h"

namespace {

using Told = std::vector<std::string>;

// A window with a message line, a watched score and a box named after its
// label; its button plays a move the way the games do.
class Essai : public ui::Form {
 public:
  Essai() : ui::Form("essai", "Essai", 6000, 3000) {
    Label1.setMessageLine();
    Label3.tellChanges("Score Moi");
    Text1.nameAfter(Label2);
    Text1.tellChanges();
    Command1.onClick([this] {
      Label1.setCaption("Je réfléchis !!");
      Label3.setCaption("9");
      Label1.setCaption("J'ai joué + 9");
      Label1.setCaption("J'ai joué + 9");
      Text1.setText("159");
      Label2.setCaption("Chiffre pour Calcul");
    });
    Command2.onClick([this] { Label1.setCaption("J'ai joué + 9"); });
  }

  ui::Label Label1{*this, "Label1", {105, 105, 700, 255}, "Message", {.autoSize = true}};
  ui::Label Label2{*this, "Label2", {105, 500, 1500, 255}, "Chiffre de Départ"};
  ui::TextBox Text1{*this, "Text1", {1800, 500, 1200, 330}, "???"};
  ui::Label Label3{*this, "Label3", {105, 900, 300, 255}, "0"};
  ui::CommandButton Command1{*this, "Command1", {105, 1400, 1065, 435}, "Jouer"};
  ui::CommandButton Command2{*this, "Command2", {1305, 1400, 1065, 435}, "Rejouer"};
};

// Before Qt 6.8 a text is heard as its object shows; from 6.8 it is announced
// and its object stays hidden.
constexpr bool kNotesShown = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

QWidget* Bar(QWidget* window) {
  return window->findChild<QWidget*>("Annonces");
}

Told TextsTold(QWidget* window) {
  return testui::Told(window);
}

TEST(UiAnnouncements, MessagesWaitForTheWindowThenEachIsToldOnceInOrder) {
  Essai f;
  f.Label1.setCaption("Choisir qui joue en 1er");
  EXPECT_EQ(TextsTold(f.window()), Told{}) << "told before the window's title";
  f.show();
  EXPECT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() == 1; }));
  EXPECT_EQ(TextsTold(f.window()), Told{"Choisir qui joue en 1er"});

  f.setFocus(f.Command1);
  QTest::keyClick(f.Command1.widget(), Qt::Key_Space);
  EXPECT_EQ(TextsTold(f.window()).size(), 1u) << "told before the handler was done";
  // The thinking text, replaced at once, is told as well; a repeated text once;
  // the values in the order they changed, by the name they have once told.
  const Told move = {"Choisir qui joue en 1er", "Je réfléchis !!", "Score Moi 9", "J'ai joué + 9",
                     "Chiffre pour Calcul 159"};
  EXPECT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() >= move.size(); }));
  EXPECT_EQ(TextsTold(f.window()), move);
  EXPECT_EQ(f.window()->focusWidget(), f.Command1.widget());
  EXPECT_EQ(f.Label1.caption(), "J'ai joué + 9") << "what is drawn is the last text, as before";

  // The same text again, and what the player types, are not told.
  testui::Click(f.window(), "Command2");
  testui::Type(f.window(), "Text1", "7");
  testui::AllTold(f.window());
  EXPECT_EQ(TextsTold(f.window()), move);
}

TEST(UiAnnouncements, TextsTravelOnNotificationsInAStatusBarThatDrawsNothing) {
  Essai f;
  f.show();
  testui::Click(f.window(), "Command1");
  ASSERT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() >= 2; }));
  QWidget* bar = Bar(f.window());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::StatusBar);
  EXPECT_TRUE(bar->geometry().isEmpty());
  for (QObject* child : bar->children()) {
    auto* note = qobject_cast<QWidget*>(child);
    ASSERT_NE(note, nullptr);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(note);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    EXPECT_EQ(note->isVisible(), kNotesShown);
    EXPECT_TRUE(note->geometry().isEmpty());
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
  }
}

TEST(UiAnnouncements, TheStatusBarHoldsWhatTheLastStepTold) {
  Essai f;
  f.show();
  testui::Click(f.window(), "Command1");
  ASSERT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() >= 4; }));
  EXPECT_EQ(Bar(f.window())->accessibleName(),
            "Je réfléchis !! Score Moi 9. J'ai joué + 9. Chiffre pour Calcul 159.");
  f.tell("A vous");
  ASSERT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() >= 5; }));
  std::vector<std::string> shown;
  for (QObject* child : Bar(f.window())->children())
    if (auto* note = qobject_cast<QWidget*>(child); note && note->isVisible())
      shown.push_back(note->accessibleName().toStdString());
  EXPECT_EQ(shown, kNotesShown ? Told{"A vous"} : Told{});
  EXPECT_EQ(Bar(f.window())->accessibleName(), "A vous.") << "what a status bar command reads";
  EXPECT_EQ(TextsTold(f.window()).size(), 5u) << "earlier texts are kept for a late reader";
}

TEST(UiAnnouncements, TheStateKeyTellsTheStateFromAnyControl) {
  Essai f;
  int asked = 0;
  f.onStateKey([&] { return "À vous de jouer, état " + std::to_string(++asked); });
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  QTest::keyClick(f.Command1.widget(), Qt::Key_F2);
  EXPECT_EQ(testui::ToldSince(f.window(), 0), Told{"À vous de jouer, état 1"});
  // From a text box too, where a letter would have been typed; the same
  // state is told again when asked again.
  f.setFocus(f.Text1);
  QTest::keyClick(f.Text1.widget(), Qt::Key_F2);
  EXPECT_EQ(testui::ToldSince(f.window(), 1), Told{"À vous de jouer, état 2"});
  EXPECT_EQ(f.Text1.text(), "???");
}

TEST(UiAccessibility, AButtonSaysItsAccessKey) {
  Essai f;
  ui::CommandButton jouer{f, "Command3", {105, 2000, 1065, 435}, "&Jouer"};
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(jouer.widget());
  EXPECT_EQ(button->text(QAccessible::Description), "Alt+J");
  jouer.setCaption("Re&jouer");
  EXPECT_EQ(button->text(QAccessible::Description), "Alt+J");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(f.Command2.widget())->text(QAccessible::Description),
      "");
}

TEST(UiAccessibility, ABoxIsNamedAfterItsLabelAndFollowsIt) {
  Essai f;
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.Text1.widget());
  EXPECT_EQ(box->text(QAccessible::Name), "Chiffre de Départ");
  f.Label2.setCaption("Chiffre pour Calcul");
  EXPECT_EQ(box->text(QAccessible::Name), "Chiffre pour Calcul");
}

// Tab into a box: its focus is told with its whole line, then its text is
// selected, as Tab always leaves it. A selection made before the focus is
// told made Orca say the box twice, the second time cut.
TEST(UiAccessibility, ABoxReachedByTabIsToldWholeBeforeItsTextIsSelected) {
  Essai f;
  f.Text1.setText("96");
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.setFocus(f.Command2);
  auto* box = testui::Find<QLineEdit>(f.window(), "Text1");
  for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
    for (int i = 0; i < 8 && QApplication::focusWidget() != box; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      ASSERT_FALSE(box->hasSelectedText()) << "selected before its focus was told";
    }
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(testui::WaitFor([box] { return box->selectedText() == "96"; }));
    f.setFocus(f.Command1);
  }

  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
  ASSERT_NE(text, nullptr);
  int start = -1, end = -1;
  for (int offset : {0, 1}) {
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2)) << "one run over the line, at " << offset;
  }
  text->attributes(2, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(2, 2)) << "no run past the end";
  EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), "96");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), "96");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::EditableText);
}

// A button renamed under the focus says its new name, which screen readers
// would not speak from the toolkit's own notice; renamed elsewhere, nothing.
TEST(UiAnnouncements, AButtonRenamedUnderTheFocusSaysItsNewName) {
  Essai f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.setFocus(f.Command1);
  const std::size_t avant = testui::ToldSoFar(f.window());
  f.Command1.setCaption("Autre &partie");
  f.Command1.setCaption("Autre &partie");
  f.Command2.setCaption("Valider");
  EXPECT_EQ(testui::ToldSince(f.window(), avant), Told{"Autre partie"});
}

// Leaving a box clears its selection as before, but tells no change of it:
// screen readers said "text unselected" of the box just left, whichever way
// the focus went.
TEST(UiAccessibility, ABoxLeftClearsItsSelectionUntold) {
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    Essai f;
    f.Text1.setText("96");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    auto* box = testui::Find<QLineEdit>(f.window(), "Text1");
    f.setFocus(f.Text1);
    box->selectAll();
    int changes = 0;
    QObject::connect(box, &QLineEdit::selectionChanged, [&] { ++changes; });
    QTest::keyClick(box, key);
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->text(), "96");
  }
}

}  // namespace
