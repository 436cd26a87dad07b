#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window, and how it lays out the rules of the games it shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui.h"

// One line of a game's rules: its text between the blanks that align it in
// the menu's box.
struct LigneDeRegle {
  int blancsAvant;
  const char* texte;
  int blancsApres;
};

// The rules text a menu box shows, each line ending in CR LF.
std::string RegleDuJeu(const std::vector<LigneDeRegle>& lignes);

// The main menu: the rules of each game beside its button, and "Quitter".
class kovar : public ui::Form {
 public:
  // What each game button does: show that game's window. It may throw when
  // the window cannot load; the menu then says so and stays usable.
  using Ouverture = std::function<void()>;
  struct Jeu {
    std::string bouton;  // its caption, "&" before the access key
    std::string regle;
    Ouverture ouvrir;
  };
  // The games in the order of their buttons; the window grows with them.
  explicit kovar(std::vector<Jeu> jeux);

 private:
  void Command1_Click(std::int16_t index);

  std::vector<Jeu> jeux_;
  ui::ControlArray<ui::CommandButton> Command1;  // 0 "Quitter", then the games
  ui::ControlArray<ui::TextBox> Text1;           // the rules of each game
};
