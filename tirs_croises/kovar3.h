#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tirs Croisés" window: its controls at their design values, its handlers.

#include <cstdint>

#include "TirsCroises.h"
#include "ui.h"

// The "Tirs Croisés" window: a fresh game each time it is loaded. The turn
// passes by selecting "Moi" or "Vous" from the code, whose Click plays the
// computer's move or begins the player's turn, nested in the statement. The
// engine keeps whose turn it is: a side chosen by hand out of turn is refused,
// and the selection goes back to the side that has it.
class kovar3 : public ui::Form {
 public:
  kovar3();

  void Form_Load() override;
  // The game as it stands, for checks from outside (the monkey); only the
  // window changes it.
  const TirsCroises& Jeu() const { return jeu_; }

 private:
  void Option1_Click(std::int16_t index);
  void Command1_Click(std::int16_t index);
  void AMoi();
  void AVous();
  void Passer();

  TirsCroises jeu_;

  ui::Frame Frame1{*this, "Frame1", {630, 525, 2850, 2955}, ""};
  ui::Frame Frame2{*this, "Frame2", {3570, 525, 1800, 960}, "Qui joue ?    Scores"};
  ui::Label Label1{
      *this, "Label1", {210, 3675, 705, 255}, "Message", {.border = true, .autoSize = true}};
  ui::ControlArray<ui::CommandButton> Command1;  // the cells, row by row
  ui::ControlArray<ui::CommandButton> Command2;  // column letters 0-4, row numbers 5-9
  ui::ControlArray<ui::OptionButton> Option1;    // 0 "Vous", 1 "Moi"
  ui::ControlArray<ui::Label> Label2;            // 0 the player's total, 1 the computer's
};
