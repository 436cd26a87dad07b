// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told beyond the focus: a window's messages, the
// values that change with a move, and boxes named after their label.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <string>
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

QWidget* Bar(QWidget* window) {
  return window->findChild<QWidget*>("Annonces");
}

// The texts told so far, in order: each is the name of an object of its own.
Told TextsTold(QWidget* window) {
  Told told;
  for (QObject* child : Bar(window)->children())
    if (auto* note = qobject_cast<QWidget*>(child))
      told.push_back(note->accessibleName().toStdString());
  return told;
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
  // the values after the messages, by name.
  const Told move = {"Choisir qui joue en 1er", "Je réfléchis !!", "J'ai joué + 9", "Score Moi 9",
                     "Chiffre de Départ 159"};
  EXPECT_TRUE(testui::WaitFor([&] { return TextsTold(f.window()).size() >= move.size(); }));
  EXPECT_EQ(TextsTold(f.window()), move);
  EXPECT_EQ(f.window()->focusWidget(), f.Command1.widget());
  EXPECT_EQ(f.Label1.caption(), "J'ai joué + 9") << "what is drawn is the last text, as before";

  // The same text again, and what the player types, are not told.
  testui::Click(f.window(), "Command2");
  QTest::keyClicks(testui::Find(f.window(), "Text1"), "7");
  QTest::qWait(50);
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
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->geometry().isEmpty());
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
  }
}

TEST(UiAccessibility, ABoxIsNamedAfterItsLabelAndFollowsIt) {
  Essai f;
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.Text1.widget());
  EXPECT_EQ(box->text(QAccessible::Name), "Chiffre de Départ");
  f.Label2.setCaption("Chiffre pour Calcul");
  EXPECT_EQ(box->text(QAccessible::Name), "Chiffre pour Calcul");
}

}  // namespace
