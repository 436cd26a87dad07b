#pragma once

// The main menu window, and the rules of the games it shows.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui.h"

// The rules of game i (0 Carré Magique, 1 Chausse Trappe, 2 Tirs Croisés),
// each line ending in CR LF.
std::string RegleDuJeu(int jeu);

// The main menu: the rules of each game beside its button, and "Quitter".
class kovar : public ui::Form {
 public:
  // What each game button does: show that game's window. It may throw when
  // the window cannot load; the menu then says so and stays usable.
  using Ouverture = std::function<void()>;
  explicit kovar(std::array<Ouverture, 3> jeux);

 private:
  void Command1_Click(std::int16_t index);

  std::array<Ouverture, 3> jeux_;
  ui::ControlArray<ui::CommandButton> Command1;  // 0 "Quitter", then the games
  ui::ControlArray<ui::TextBox> Text1;           // the rules of each game
};
