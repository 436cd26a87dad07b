// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of Tirs Croisés in the menu: its rules, and its window, which deals a
// fresh game each time it opens.

#include <memory>

#include "jeux.h"
#include "kovar.h"
#include "kovar3.h"

namespace tirs_croises {

EntreeDeMenu Entree() {
  return {RegleDuJeu({
              {1, "Des nombres de 1 à 9 sont disposés au hasard sur une grille de 5x5 cases", 0},
              {1, "A tour de rôle, nous 'prenons' un chiffre nécessairement soit sur la", 0},
              {3, "même ligne, soit sur la même colonne que celles où l'adversaire vient", 0},
              {3, "de jouer.", 50},
              {1, "Le jeu se poursuit jusqu'à épuisement des nombres ou jusqu'à ce que l'un", 0},
              {3, "des 2 joueurs ne puisse plus jouer.", 33},
              {1, "Les nombres 'pris' sont totalisés au scores respectifs et le vainqueur", 1},
              {3, "est bien entendu celui qui totalise le plus de points.", 11},
              {1, "Les nombres jouables pour vous, vous seront signalés.", 19},
          }),
          [](const std::string&) { return [] { return std::make_unique<kovar3>(); }; }};
}

}  // namespace tirs_croises
