// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of Chausse Trappe in the menu: its rules, and its window on an engine
// that lives for the run, scores included.

#include <memory>

#include "jeux.h"
#include "kovar.h"
#include "kovar2.h"

namespace chausse_trappe {

EntreeDeMenu Entree() {
  return {RegleDuJeu({
              {1, "Le programme choisit pour vous et pour lui même un nombre > 20 et < 100", 1},
              {1, "Chacun de nous dispose des chiffres 1,2,3,4,5,6,7,8,9", 19},
              {8, "et va effectuer une opération ( Addition +  Soustraction -", 9},
              {8, "multiplication *  division / ) sur le nombre affiché avec l'un de", 1},
              {8, "ces chiffres ( qui ne sera plus disponible ).", 21},
              {1, "Si avant l'épuisement des chiffres , l'un des joueurs parvient à obtenir", 2},
              {4, "le nombre choisi pour lui : il marque 5 points.", 22},
              {1, "Sinon chacun tente de deviner le nombre de l'autre", 0},
              {7, "celui qui le trouve marque 3 points ou celui qui s'en approche le", 0},
              {7, "plus marque 1 point.", 0},
          }),
          [](const std::string&) {
            return SurMoteurDurable<JeuTrappe>(
                [](JeuTrappe& jeu) { return std::make_unique<kovar2>(jeu); });
          }};
}

}  // namespace chausse_trappe
