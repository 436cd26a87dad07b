#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The games of the program, in the menu's order: the one list that the menu,
// the monkey and the checks of the packaging texts read.

#include <functional>
#include <string>
#include <vector>

#include "ui.h"

struct JeuDuProgramme {
  std::string bouton;  // the title, "&" before the menu's access key
  std::string regle;   // as the menu's box shows it
  // Called once per run: the factory of the game's window, which keeps for
  // the run whatever the game carries from one opening to the next.
  std::function<ui::FormSlot::Factory()> fenetre;
};

const std::vector<JeuDuProgramme>& JeuxDuProgramme();
