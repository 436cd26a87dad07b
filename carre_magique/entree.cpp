// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of Carré Magique in the menu: its rules, and its window on an engine
// that lives for the run.

#include <memory>

#include "jeux.h"
#include "kovar.h"
#include "kovar1.h"

namespace carre_magique {

EntreeDeMenu Entree() {
  return {RegleDuJeu({
              {1, "Un carré magique est affiché ( c'est à dire un carré dont la somme des", 0},
              {10, "chiffres horizontalement,verticalement et en diagonale donne", 0},
              {10, "le même résultat : 15 ) .", 0},
              {1, "Chacun notre tour nous allons effectuer une opération ( Addition          +", 1},
              {87, "( Soustraction   -", 1},
              {87, "( Multiplication  *", 1},
              {87, "( Division           /", 1},
              {9, "avec l'un des chifrres de 1 à 9.", 32},
              {1, "Si les  chiffres du nombre obtenu  sont égaux  à ceux  d'une ligne,d'une", 1},
              {9, "colonne ou d'une diagonale ( même dans un ordre différent ) le", 1},
              {9, "joueur qui vient de jouer marque un point : cette colonne,ligne ou", 0},
              {9, "diagonale lui étant acquise et ne pourra plus rapporter de points.", 0},
              {1, "Le jeu se termine dès que les 8 nombres sont pris.", 22},
          }),
          [](const std::string& repertoire) {
            return SurMoteurDurable<CarreMagique>([&repertoire](CarreMagique& jeu) {
              return std::make_unique<kovar1>(jeu, repertoire);
            });
          }};
}

}  // namespace carre_magique
