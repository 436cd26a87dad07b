#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Carré Magique" window: its controls at their design values, its handlers.

#include <cstdint>
#include <string>

#include "CarreMagique.h"
#include "ui.h"

// The Carré Magique window. The turn is carried by "Vous" and "Moi": selecting
// "Moi" makes the computer play at once, nested inside whatever selected it.
// Whose turn it is, and what choosing a side leads to, is the engine's: the
// window selects the side the engine names and carries out what it says.
class kovar1 : public ui::Form {
 public:
  kovar1(CarreMagique& jeu, const std::string& repertoire);
  void Form_Load() override;
  // The game as it stands, for checks from outside (the monkey); only the
  // window changes it.
  const CarreMagique& Jeu() const { return jeu_; }

 private:
  void Option1_Click(std::int16_t index);
  void Option2_Click(std::int16_t index);
  void Option3_Click(std::int16_t index);
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void TirerDepart();
  void AVous();
  void AMoi();
  void Afficher(const FinDeCoup& fin);
  void Passer();

  CarreMagique& jeu_;
  std::string repertoire_;

  ui::Frame Frame1{*this, "Frame1", {105, 105, 2325, 2430}, ""};
  ui::ControlArray<ui::CommandButton> Command1;
  ui::Frame Frame2{*this, "Frame2", {2625, 105, 1275, 1275}, "Qui joue ?"};
  ui::ControlArray<ui::OptionButton> Option1;
  ui::Label Label1{*this,
                   "Label1",
                   {4200, 210, 1440, 255},
                   "  Chiffre de Départ  ",
                   {.border = true, .autoSize = true}};
  ui::TextBox Text1{*this, "Text1", {4305, 525, 1170, 330}, "???"};
  ui::CommandButton Command3{*this, "Command3", {4305, 945, 1065, 435}, "Valider"};
  ui::Frame Frame3{*this, "Frame3", {2625, 1575, 3690, 1695}, "Que Jouez-vous ?"};
  ui::Frame Frame4{Frame3, "Frame4", {105, 210, 960, 1275}, "Opération"};
  ui::ControlArray<ui::OptionButton> Option2;
  ui::Frame Frame5{Frame3, "Frame5", {1155, 210, 2385, 855}, "Chiffres"};
  ui::ControlArray<ui::OptionButton> Option3;
  ui::CommandButton Command2{Frame3, "Command2", {2415, 1155, 1065, 435}, "Valider"};
  ui::CommandButton Command4{*this, "Command4", {1050, 2730, 1380, 645}, "Fin du Jeu"};
  ui::Label Label2{
      *this, "Label2", {105, 3570, 705, 255}, "Message", {.border = true, .autoSize = true}};
};
