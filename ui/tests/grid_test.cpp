// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Grids walked by the arrow keys: each cell named by its place and content,
// hidden cells told and never pressed, the focus never moved to a cell the
// player did not choose, and Tab as before.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "testui.h"
#include "ui.h"

namespace {

using Told = std::vector<std::string>;

// Two rows of three cells, then a button outside the grid. Pressing a cell
// takes it, the way Tirs Croisés does: it is hidden and named by its taker.
class Grille : public ui::Form {
 public:
  Grille() : ui::Form("grille", "Grille", 4000, 3000) {
    for (int k = 0; k < 6; ++k)
      Command1.add(ui::CommandButton(Frame1, ui::Indexed("Command1", k),
                                     {105 + 500 * (k % 3), 210 + 500 * (k / 3), 450, 450},
                                     std::to_string(k + 1)));
    Command1.arrowKeys(3);
    Command1.onClick([this](std::int16_t k) {
      pressed.push_back(k);
      Command1[k].setAccessibleName("prise par vous");
      Command1[k].setVisible(false);
    });
    std::vector<const ui::Control*> ordre;
    for (auto& cellule : Command1) ordre.push_back(&cellule);
    ordre.push_back(&Command2);
    setTabOrder(ordre);
  }

  QWidget* cell(int k) { return Command1[k].widget(); }
  std::string name(int k) {
    return QAccessible::queryAccessibleInterface(cell(k))->text(QAccessible::Name).toStdString();
  }

  std::vector<int> pressed;
  ui::Frame Frame1{*this, "Frame1", {105, 105, 1800, 1300}, ""};
  ui::ControlArray<ui::CommandButton> Command1;
  ui::CommandButton Command2{*this, "Command2", {2200, 105, 1065, 435}, "Fin"};
};

class UiGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.window()));
  }
  QWidget* focus() { return QApplication::focusWidget(); }
  void key(Qt::Key k) { QTest::keyClick(focus() ? focus() : g.window(), k); }
  // What the keys since the last call made the window tell.
  Told told() {
    Told all = testui::ToldSince(g.window(), seen_);
    seen_ += all.size();
    return all;
  }
  Grille g;

 private:
  std::size_t seen_ = 0;
};

TEST_F(UiGrid, EachCellIsNamedByItsPlaceThenWhatItHolds) {
  EXPECT_EQ(g.name(0), "A1, 1");
  EXPECT_EQ(g.name(5), "C2, 6");
  g.Command1[4].setCaption("9");
  EXPECT_EQ(g.name(4), "B2, 9") << "follows the caption";
  g.Command1[3].setCaption("&8");
  EXPECT_EQ(g.name(3), "A2, 8") << "the caption as read, without its access key mark";
  g.Command1[4].setAccessibleName("prise par moi, 9");
  EXPECT_EQ(g.name(4), "B2, prise par moi, 9") << "what the window says replaces the caption";
  g.Command1[4].setCaption("7");
  EXPECT_EQ(g.name(4), "B2, prise par moi, 9");
}

TEST_F(UiGrid, ArrowsMoveBetweenCellsAndTabKeepsItsOrder) {
  g.setFocus(g.Command1[0]);
  const struct {
    Qt::Key key;
    int cell;
  } pas[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Right, 5},
             {Qt::Key_Up, 2},    {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
  for (const auto& p : pas) {
    key(p.key);
    EXPECT_EQ(focus(), g.cell(p.cell)) << "after key " << p.key;
  }
  // At the edge the focus stays and the cell is told again.
  told();
  key(Qt::Key_Left);
  EXPECT_EQ(focus(), g.cell(0));
  EXPECT_EQ(told(), Told{"A1, 1"});
  // Tab goes on in the window's order, across rows and out of the grid.
  g.setFocus(g.Command1[2]);
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), g.cell(3));
  g.setFocus(g.Command1[5]);
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), g.Command2.widget());
  EXPECT_TRUE(g.pressed.empty());
}

TEST_F(UiGrid, AHiddenCellIsToldAndCannotBePressed) {
  g.Command1[1].setAccessibleName("prise par moi, 5");
  g.Command1[1].setVisible(false);
  g.setFocus(g.Command1[0]);
  told();
  key(Qt::Key_Right);
  EXPECT_EQ(focus(), g.cell(0)) << "the focus stays off a hidden cell";
  EXPECT_EQ(told(), Told{"B1, prise par moi, 5"});
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
    key(k);
    EXPECT_TRUE(g.pressed.empty()) << "the focused cell is not the one the player is on";
    EXPECT_EQ(told(), Told{"B1, prise par moi, 5"});
  }
  key(Qt::Key_Right);
  EXPECT_EQ(focus(), g.cell(2));
  key(Qt::Key_Space);
  EXPECT_EQ(g.pressed, std::vector<int>{2});
}

TEST_F(UiGrid, ACellTakenUnderTheFocusLeavesItNowhereAndTheArrowsGoOn) {
  g.setFocus(g.Command1[4]);
  told();
  key(Qt::Key_Space);
  EXPECT_EQ(g.pressed, std::vector<int>{4});
  EXPECT_EQ(focus(), nullptr) << "no cell announced as if the player had gone there";
  key(Qt::Key_Space);
  EXPECT_EQ(told(), Told{"B2, prise par vous"}) << "the taken cell, where the player still is";
  key(Qt::Key_Up);
  EXPECT_EQ(focus(), g.cell(1));
}

}  // namespace
