#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Chausse Trappe" window: its controls at their design values, its handlers.

#include <cstdint>

#include "JeuTrappe.h"
#include "ui.h"

// The "Chausse Trappe" window. The engine outlives it, so the scores and the
// history carry over from one opening to the next. It keeps the player's
// pending choice of digit and operation; whose turn it is is the engine's.
class kovar2 : public ui::Form {
 public:
  explicit kovar2(JeuTrappe& jeu);
  void Form_Load() override;
  // The game as it stands, for checks from outside (the monkey); only the
  // window changes it.
  const JeuTrappe& Jeu() const { return jeu_; }

 private:
  void Command1_Click();
  void Command2_Click();
  void Option1_Click(std::int16_t index);
  void Option2_Click(std::int16_t index);
  void Option3_Click(std::int16_t index);

  void AMoi();
  void JouerCoup();
  void Proposer();
  void AutrePartie();
  void NouvellePartie();
  void SuivreEtape(const ResultatTrappe& resultat);
  void Passer();

  JeuTrappe& jeu_;
  int ChiffreChoisi = 0;
  int OperationChoisie = 0;

  ui::CommandButton Command2{*this, "Command2", {5565, 315, 1000, 540}, "Fin du Jeu"};
  ui::Frame Frame4{*this, "Frame4", {4305, 105, 1065, 1170}, "Qui Joue ?"};
  ui::ControlArray<ui::OptionButton> Option3;  // 0 "Vous", 1 "Moi"
  ui::Frame Frame1{*this, "Frame1", {210, 105, 3900, 2280}, "VOUS"};
  ui::Frame Frame3{Frame1, "Frame3", {105, 315, 1300, 990}, "Opérations"};
  ui::ControlArray<ui::OptionButton> Option2;  // the operations
  ui::Frame Frame2{Frame1, "Frame2", {1470, 315, 2325, 960}, "Chiffres Disponibles"};
  ui::ControlArray<ui::OptionButton> Option1;  // the digits 1 to 9
  ui::CommandButton Command1{Frame1, "Command1", {105, 1365, 1170, 750}, "Valider"};
  ui::ControlArray<ui::Label> Label4;
  ui::TextBox Text3{Frame1, "Text3", {2730, 1365, 960, 285}, ""};
  ui::ControlArray<ui::Label> Label5;  // 0 the player's score, 1 the computer's
  ui::Label Label1{
      *this, "Label1", {5775, 1575, 795, 255}, "Nbr Calcul", {.border = true, .autoSize = true}};
  ui::Label Label2{
      *this, "Label2", {210, 2520, 705, 255}, "Message", {.border = true, .autoSize = true}};
};
