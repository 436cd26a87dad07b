// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the program's games: a fourth game is one more entry.

#include "jeux.h"

#include <memory>
#include <optional>

#include "kovar.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"
#include "kovar_main.h"
#ifdef TOLVANE_SQUELETTE
#include "kovar4.h"
#endif

namespace {

// A window on an engine that outlives it: made on first use, kept for the run.
template <class Moteur, class Fabrique>
ui::FormSlot::Factory SurMoteurDurable(Fabrique fabrique) {
  // The engine sits in a shared optional, so every copy of the returned factory, as std::function
  // copies it, reaches the same engine, which lives as long as the last copy does.
  return [moteur = std::make_shared<std::optional<Moteur>>(), fabrique] {
    // The engine is built for the first window only; later windows reuse it, so a game closed and
    // reopened resumes with whatever state its engine kept.
    if (!*moteur) moteur->emplace();
    return fabrique(**moteur);
  };
}

}  // namespace

// A function-local static: the list is built on the first call and the same vector is returned
// after that, so every reader sees one order, the order of the menu's buttons.
const std::vector<JeuDuProgramme>& JeuxDuProgramme() {
  // Each entry gives the caption with '&' before the access key, the rules text from RegleDuJeu,
  // whose two numbers are the blanks before and after each line, and a function that makes the
  // window factory.
  static const std::vector<JeuDuProgramme> jeux = {
      {"Carré &Magique",
       RegleDuJeu({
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
       [] {
         // The kovar1 window reads RepertoireProgramme when the factory runs, not when this list
         // is built, so it sees the folder that Demarrer set before showing the menu.
         return SurMoteurDurable<CarreMagique>(
             [](CarreMagique& jeu) { return std::make_unique<kovar1>(jeu, RepertoireProgramme); });
       }},
      {"Chausse &Trappe",
       RegleDuJeu({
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
       [] {
         // The same pattern for Chausse Trappe: one JeuTrappe for the run, handed to each new
         // kovar2, whereas Tirs Croisés below makes a new kovar3 on every opening.
         return SurMoteurDurable<JeuTrappe>(
             [](JeuTrappe& jeu) { return std::make_unique<kovar2>(jeu); });
       }},
      {"Tirs &Croisés",
       RegleDuJeu({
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
       [] { return [] { return std::make_unique<kovar3>(); }; }},
#ifdef TOLVANE_SQUELETTE
      {"&Squelette",
       RegleDuJeu({{1, "Chacun notre tour nous ajoutons 1, 2 ou 3 au nombre : qui", 0},
                   {1, "atteint 21 gagne.", 0}}),
       [] { return [] { return std::make_unique<kovar4>(); }; }},
#endif
  };
  // A reference to the static, valid for the whole run; callers index it in step with the menu's
  // buttons.
  return jeux;
}
