// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game's entry in the menu: its rules, and its window.

#include <memory>

#include "jeux.h"
#include "kovar.h"
#include "kovar4.h"

namespace squelette {

EntreeDeMenu Entree() {
  return {RegleDuJeu({{1, "Chacun notre tour nous ajoutons 1, 2 ou 3 au nombre : qui", 0},
                      {1, "atteint 21 gagne.", 0}}),
          [](const std::string&) { return [] { return std::make_unique<kovar4>(); }; }};
}

}  // namespace squelette
