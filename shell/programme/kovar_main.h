#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: its folder and its windows.

#include <memory>
#include <string>
#include <vector>

#include "ui.h"

// The program folder with its trailing separator, set once by Demarrer.
extern std::string RepertoireProgramme;

// The program's windows, each held by its slot: the games' in the order of
// JeuxDuProgramme(), then the menu's.
struct Programme {
  Programme();
  Programme(const Programme&) = delete;
  Programme& operator=(const Programme&) = delete;

  std::vector<std::unique_ptr<ui::FormSlot>> jeux;
  ui::FormSlot menu;
};

// The start: the program folder, the user's number format, the random
// sequence, then the main menu.
void Demarrer(ui::FormSlot& menu);
