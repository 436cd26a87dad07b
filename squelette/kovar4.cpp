// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game's window: the turn, the three moves and the number, shown
// from the engine's results.

#include "kovar4.h"

#include <vector>

#include "Nombres.h"

kovar4::kovar4() : ui::Form("kovar4", "Squelette", 4200, 2310) {
  const char* const camps[] = {"Vous", "Moi"};
  for (int i = 0; i < 2; ++i)
    Option1.add(ui::OptionButton(Frame1, ui::Indexed("Option1", i), {210, 315 + 315 * i, 750, 225},
                                 camps[i]));
  for (int i = 0; i < 3; ++i)
    Command1.add(ui::CommandButton(*this, ui::Indexed("Command1", i),
                                   {1575 + 735 * i, 735, 645, 435}, "+" + TexteCourt(i + 1)));
  Label1.tellChanges("Nombre");
  Label2.setMessageLine();
  Option1.onClick([this](std::int16_t index) { Option1_Click(index); });
  Command1.onClick([this](std::int16_t index) { Command1_Click(index); });

  std::vector<const ui::Control*> ordre{&Option1[0], &Option1[1]};
  for (auto& bouton : Command1) ordre.push_back(&bouton);
  setTabOrder(ordre);
  setFocus(Option1[0]);
}

void kovar4::Form_Load() {
  const Debut debut = jeu_.NouvellePartie();
  Label1.setCaption(TexteCourt(jeu_.Nombre()));
  Label2.setCaption(debut.message);
}

// The turn handler: the engine says what choosing this side leads to. A side
// it refuses gives way to the one that has the turn.
void kovar4::Option1_Click(std::int16_t index) {
  switch (jeu_.Choisir(static_cast<QuiJoue>(index)).suite) {
    case Suite::AVous:
      return;
    case Suite::AMoi:
      return AMoi();
    default:
      return Passer();
  }
}

void kovar4::Command1_Click(std::int16_t index) {
  const CoupSquelette coup = jeu_.CoupJoueur(index + 1);
  if (coup.issue != Issue::Joue) return;
  Afficher(coup);
}

void kovar4::AMoi() {
  const CoupSquelette coup = jeu_.CoupOrdinateur();
  if (coup.issue != Issue::Joue) return;
  Afficher(coup);
}

// The end of either side's move; passing the turn to "Moi" plays the
// computer's move before this returns.
void kovar4::Afficher(const CoupSquelette& coup) {
  Label1.setCaption(TexteCourt(jeu_.Nombre()));
  if (!coup.message.empty()) Label2.setCaption(coup.message);
  if (!coup.partieFinie) Passer();
}

// Selects the side whose turn the engine says it is; its Click runs, nested.
void kovar4::Passer() {
  if (jeu_.Trait() != QuiJoue::Personne) Option1.selectOnly(static_cast<int>(jeu_.Trait()));
}
