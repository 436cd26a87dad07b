#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The games of the program, in the menu's order: the one list that the menu,
// the monkey and the checks of the packaging texts read. The build makes it
// from the games that cmake/TolvaneDossiers.cmake declares.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui.h"

// The factory of a game's window, given the program folder, which lives for
// the run. Called once per run: the factory keeps for the run whatever the
// game carries from one opening to the next.
using FabriqueDeFenetre = std::function<ui::FormSlot::Factory(const std::string& repertoire)>;

// What a game's folder gives the menu, from `<dossier>::Entree()` in its
// entree.cpp: its rules as the menu's box shows them, and its window.
struct EntreeDeMenu {
  std::string regle;
  FabriqueDeFenetre fenetre;
};

struct JeuDuProgramme {
  std::string dossier;  // the game's folder, which names its targets
  std::string bouton;   // the title, "&" before the menu's access key
  std::string regle;
  FabriqueDeFenetre fenetre;
};

inline JeuDuProgramme Joindre(std::string dossier, std::string bouton, EntreeDeMenu entree) {
  return {std::move(dossier), std::move(bouton), std::move(entree.regle),
          std::move(entree.fenetre)};
}

const std::vector<JeuDuProgramme>& JeuxDuProgramme();

// A window on an engine that outlives it: made on first use, kept for the run.
template <class Moteur, class Fabrique>
ui::FormSlot::Factory SurMoteurDurable(Fabrique fabrique) {
  return [moteur = std::make_shared<std::optional<Moteur>>(), fabrique] {
    if (!*moteur) moteur->emplace();
    return fabrique(**moteur);
  };
}
