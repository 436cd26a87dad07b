// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game's window: the computer's answer nested in the player's
// click, a side refused out of turn, and the end.

#include "kovar4.h"

#include "Essai.h"
#include "testui.h"

namespace {

using testui::Caption;
using testui::Checked;
using testui::Click;

class Kovar4 : public Essai {
 protected:
  Kovar4() {
    slot.show();
    w = slot.form()->window();
  }

  ui::FormSlot slot{[] { return std::make_unique<kovar4>(); }};
  QWidget* w = nullptr;
};

TEST_F(Kovar4, ThePlayersMoveIsAnsweredWithinTheClick) {
  EXPECT_EQ(Caption(w, "Label2"), "Qui joue en 1er ?");
  Click(w, "Option1(0)");
  Click(w, "Command1(1)");  // 2, then the computer adds 3
  EXPECT_EQ(Caption(w, "Label1"), "5");
  EXPECT_EQ(Caption(w, "Label2"), "J'ai ajouté 3, à vous");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
}

TEST_F(Kovar4, MoiOnThePlayersTurnIsRefusedAndVousStaysSelected) {
  Click(w, "Option1(0)");
  Click(w, "Command1(0)");
  Click(w, "Option1(1)");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_EQ(Caption(w, "Label1"), "2");
}

TEST_F(Kovar4, TheComputerBeginsAndWins) {
  Click(w, "Option1(1)");  // 1
  for (int i = 0; i < 5; ++i) Click(w, "Command1(0)");
  EXPECT_EQ(Caption(w, "Label1"), "21");
  EXPECT_EQ(Caption(w, "Label2"), "Je gagne");
  Click(w, "Command1(0)");
  EXPECT_EQ(Caption(w, "Label1"), "21");
}

}  // namespace
