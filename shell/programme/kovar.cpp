// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the rules of each game beside its button, and "Quitter".

#include "kovar.h"

#include <exception>
#include <vector>

namespace {

struct LigneDeRegle {
  int blancsAvant;
  const char* texte;
  int blancsApres;
};

const std::array<std::vector<LigneDeRegle>, 3> kRegles = {{
    {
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
    },
    {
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
    },
    {
        {1, "Des nombres de 1 à 9 sont disposés au hasard sur une grille de 5x5 cases", 0},
        {1, "A tour de rôle, nous 'prenons' un chiffre nécessairement soit sur la", 0},
        {3, "même ligne, soit sur la même colonne que celles où l'adversaire vient", 0},
        {3, "de jouer.", 50},
        {1, "Le jeu se poursuit jusqu'à épuisement des nombres ou jusqu'à ce que l'un", 0},
        {3, "des 2 joueurs ne puisse plus jouer.", 33},
        {1, "Les nombres 'pris' sont totalisés au scores respectifs et le vainqueur", 1},
        {3, "est bien entendu celui qui totalise le plus de points.", 11},
        {1, "Les nombres jouables pour vous, vous seront signalés.", 19},
    },
}};

const std::array<const char*, 4> kBoutons = {"&Quitter", "Carré &Magique", "Chausse &Trappe",
                                             "Tirs &Croisés"};

std::string SansEsperluette(std::string caption) {
  caption.erase(caption.find('&'), 1);
  return caption;
}

}  // namespace

std::string RegleDuJeu(int jeu) {
  std::string regle;
  for (const LigneDeRegle& ligne : kRegles.at(static_cast<std::size_t>(jeu)))
    regle += std::string(static_cast<std::size_t>(ligne.blancsAvant), ' ') + ligne.texte +
             std::string(static_cast<std::size_t>(ligne.blancsApres), ' ') + "\r\n";
  return regle;
}

kovar::kovar(std::array<Ouverture, 3> jeux)
    : ui::Form("kovar", "Tolvane    [ Juin 2002 ]", 8505, 5085), jeux_(std::move(jeux)) {
  Command1.add(ui::CommandButton(*this, "Command1(0)", {105, 210, 1065, 645}, kBoutons[0],
                                 {.graphical = true, .cancel = true}));
  for (int i = 1; i <= 3; ++i) {
    const int top = 945 + 1365 * (i - 1);
    Command1.add(ui::CommandButton(*this, ui::Indexed("Command1", i), {105, top, 1065, 1170},
                                   kBoutons[static_cast<std::size_t>(i)], {.graphical = true}));
    Text1.add(ui::TextBox(*this, ui::Indexed("Text1", i - 1), {1365, top, 6945, 1170},
                          RegleDuJeu(i - 1), {.multiLine = true}));
    Text1[i - 1].setAccessibleName("Règle du jeu " +
                                   SansEsperluette(kBoutons[static_cast<std::size_t>(i)]));
  }
  Command1.onClick([this](std::int16_t index) { Command1_Click(index); });
  setTabOrder(
      {&Command1[0], &Command1[1], &Command1[2], &Command1[3], &Text1[0], &Text1[1], &Text1[2]});
  setFocus(Command1[0]);
}

void kovar::Command1_Click(std::int16_t index) {
  if (index == 0) {
    ui::EndProgram();
    return;
  }
  try {
    jeux_[static_cast<std::size_t>(index - 1)]();
  } catch (const std::exception& echec) {
    ui::ShowError(*this, "Tolvane",
                  "« " + SansEsperluette(kBoutons[static_cast<std::size_t>(index)]) +
                      " » ne peut pas s'ouvrir.\n\n" + echec.what());
  }
}
