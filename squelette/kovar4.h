#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game's window: its controls at their design values, its handlers.

#include <cstdint>

#include "Squelette.h"
#include "ui.h"

// The skeleton game's window: a fresh game each time it is loaded. Whose turn
// it is, and what choosing a side leads to, is the engine's: the window
// selects the side the engine names and carries out what it says.
class kovar4 : public ui::Form {
 public:
  kovar4();
  void Form_Load() override;
  // The game as it stands, for checks from outside; only the window changes it.
  const Squelette& Jeu() const { return jeu_; }

 private:
  void Option1_Click(std::int16_t index);
  void Command1_Click(std::int16_t index);
  void AMoi();
  void Afficher(const CoupSquelette& coup);
  void Passer();

  Squelette jeu_;

  ui::Frame Frame1{*this, "Frame1", {105, 105, 1275, 1065}, "Qui joue ?"};
  ui::ControlArray<ui::OptionButton> Option1;    // 0 "Vous", 1 "Moi"
  ui::ControlArray<ui::CommandButton> Command1;  // add 1, 2 or 3
  ui::Label Label1{*this, "Label1", {1575, 210, 600, 255}, "0", {.border = true, .autoSize = true}};
  ui::Label Label2{
      *this, "Label2", {105, 1800, 705, 255}, "Message", {.border = true, .autoSize = true}};
};
