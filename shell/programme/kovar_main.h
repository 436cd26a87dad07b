#pragma once

// The start of the program: its folder, its windows and the engines that
// outlive them.

#include <optional>
#include <string>

#include "CarreMagique.h"
#include "JeuTrappe.h"
#include "ui.h"

// The program folder with its trailing separator, set once by Demarrer.
extern std::string RepertoireProgramme;

// The program's windows, each held by its slot, and the engines of the two
// games that outlive their window: made on first use, kept for the run.
struct Programme {
  Programme();
  Programme(const Programme&) = delete;
  Programme& operator=(const Programme&) = delete;

  std::optional<CarreMagique> carreMagique;
  std::optional<JeuTrappe> jeuTrappe;
  ui::FormSlot carre;
  ui::FormSlot trappe;
  ui::FormSlot tirs;
  ui::FormSlot menu;
};

// The start: the program folder, the user's number format, the random
// sequence, then the main menu.
void Demarrer(ui::FormSlot& menu);
