#pragma once

#include <cstdint>

#include "JeuTrappe.h"
#include "ui.h"

// The "Chausse Trappe" window. The engine outlives it, so the scores and the
// history carry over from one opening to the next.
class kovar2 : public ui::Form {
 public:
  explicit kovar2(JeuTrappe& jeu);
  void Form_Load() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Option1_Click(std::int16_t index);
  void Option2_Click(std::int16_t index);
  void Option3_Click(std::int16_t index);

  void NouvellePartie();
  void SuivreEtape(const Changements& changements);

  JeuTrappe& jeu_;
  int ChiffreChoisi = 0;
  int OperationChoisie = 0;
  // The side whose turn it is (0 "Vous", 1 "Moi") as its Click began it, -1
  // while a new game waits: a second click on "Vous" must not begin the
  // player's turn again.
  std::int16_t trait_ = -1;

  ui::CommandButton Command2;
  ui::Frame Frame4;
  ui::ControlArray<ui::OptionButton> Option3;
  ui::Frame Frame1;
  ui::Frame Frame3;
  ui::ControlArray<ui::OptionButton> Option2;
  ui::Frame Frame2;
  ui::ControlArray<ui::OptionButton> Option1;
  ui::CommandButton Command1;
  ui::ControlArray<ui::Label> Label4;
  ui::TextBox Text3;
  ui::ControlArray<ui::Label> Label5;
  ui::Label Label1;
  ui::Label Label2;
};
