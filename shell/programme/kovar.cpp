// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the rules of each game beside its button, and "Quitter".

#include "kovar.h"

#include <exception>
#include <vector>

namespace {

// Only the first '&' is removed; a caption without one makes erase throw std::out_of_range,
// because find then returns npos.
std::string SansEsperluette(std::string caption) {
  caption.erase(caption.find('&'), 1);
  return caption;
}

// A game's row: its button, and its rules beside it.
constexpr int kHautJeux = 945, kPasJeux = 1365, kHauteurJeu = 1170;

}  // namespace

// For example, {1, text, 22} gives one space, the text, 22 spaces and "\r\n".
std::string RegleDuJeu(const std::vector<LigneDeRegle>& lignes) {
  std::string regle;
  for (const LigneDeRegle& ligne : lignes)
    regle += std::string(static_cast<std::size_t>(ligne.blancsAvant), ' ') + ligne.texte +
             std::string(static_cast<std::size_t>(ligne.blancsApres), ' ') + "\r\n";
  return regle;
}

// The height fits n rows: with 3 games it is 945 + 1365 × 2 + 1170 + 240 = 5085, the last row
// ending at 4845 with 240 below it.
kovar::kovar(std::vector<Jeu> jeux)
    : ui::Form("kovar", "Tolvane    [ Juin 2002 ]", 8505,
               kHautJeux + kPasJeux * (static_cast<int>(jeux.size()) - 1) + kHauteurJeu + 240),
      jeux_(std::move(jeux)) {
  Command1.add(ui::CommandButton(*this, "Command1(0)", {105, 210, 1065, 645}, "&Quitter",
                                 {.graphical = true, .cancel = true}));
  const int n = static_cast<int>(jeux_.size());
  for (int i = 1; i <= n; ++i) {
    const Jeu& jeu = jeux_[static_cast<std::size_t>(i - 1)];
    const int top = kHautJeux + kPasJeux * (i - 1);
    // Game i takes button index i, after Quitter's 0, but rules box i - 1; Command1_Click undoes
    // that shift with index - 1.
    Command1.add(ui::CommandButton(*this, ui::Indexed("Command1", i), {105, top, 1065, kHauteurJeu},
                                   jeu.bouton, {.graphical = true}));
    Text1.add(ui::TextBox(*this, ui::Indexed("Text1", i - 1), {1365, top, 6945, kHauteurJeu},
                          jeu.regle, {.multiLine = true}));
    Text1[i - 1].setAccessibleName("Règle du jeu " + SansEsperluette(jeu.bouton));
  }
  Command1.onClick([this](std::int16_t index) { Command1_Click(index); });
  std::vector<const ui::Control*> ordre;
  // Tab goes through Quitter and every game button first, then through the rules boxes.
  for (int i = 0; i <= n; ++i) ordre.push_back(&Command1[i]);
  for (int i = 0; i < n; ++i) ordre.push_back(&Text1[i]);
  setTabOrder(ordre);
  setFocus(Command1[0]);
}

void kovar::Command1_Click(std::int16_t index) {
  if (index == 0) {
    ui::EndProgram();
    return;
  }
  // ouvrir may throw when the window cannot load; the error box then names the game without its
  // '&', and the menu stays open.
  try {
    jeux_.at(static_cast<std::size_t>(index - 1)).ouvrir();
  } catch (const std::exception& echec) {
    ui::ShowError(*this, "Tolvane",
                  "« " + SansEsperluette(jeux_.at(static_cast<std::size_t>(index - 1)).bouton) +
                      " » ne peut pas s'ouvrir.\n\n" + echec.what());
  }
}
