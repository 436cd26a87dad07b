// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start procedure and the program's windows.

#include "kovar_main.h"

#include "Calculs.h"
#include "FichiersRepertoires.h"
#include "Nombres.h"
#include "jeux.h"
#include "kovar.h"

std::string RepertoireProgramme;

// The menu's factory reads jeux through this when it runs, and each button shows the slot at its
// own index i.
Programme::Programme()
    : menu([this] {
        std::vector<kovar::Jeu> entrees;
        for (std::size_t i = 0; i < jeux.size(); ++i)
          entrees.push_back({JeuxDuProgramme()[i].bouton, JeuxDuProgramme()[i].regle,
                             [this, i] { jeux[i]->show(); }});
        return std::make_unique<kovar>(std::move(entrees));
      }) {
  // Each game's fenetre is called once here, so whatever its factory keeps, such as an engine,
  // serves every opening of that window.
  for (const JeuDuProgramme& jeu : JeuxDuProgramme())
    jeux.push_back(std::make_unique<ui::FormSlot>(jeu.fenetre(RepertoireProgramme)));
}

void Demarrer(ui::FormSlot& menu) {
  // The folder and the number format are set before the menu shows, so no window opened from it
  // sees them unset.
  RepertoireProgramme = CheminApplication();
  const ui::NumberFormat format = ui::UserNumberFormat();
  DefinirFormatUtilisateur({format.decimalSeparator, format.groupSeparator});
  AmorcerHasardDepuisHorloge();
  menu.show();
}
