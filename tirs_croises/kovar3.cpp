// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tirs Croisés" window: the grid, the offered row and column, the turn
// and the totals, shown from the engine.

#include "kovar3.h"

#include <vector>

#include "Nombres.h"

namespace {

const ui::ButtonStyle kCase{.graphical = true, .font = {18, true}};

}  // namespace

kovar3::kovar3() : ui::Form("kovar3", "Tirs Croisés", 5520, 4110) {
  for (int k = 0; k < 25; ++k)
    Command1.add(ui::CommandButton(Frame1, ui::Indexed("Command1", k),
                                   {105 + 525 * (k % 5), 210 + 525 * (k / 5), 500, 500}, "9",
                                   kCase));
  // Each cell is named as the game names it, column then row ("D2").
  Command1.arrowKeys(5);
  for (int i = 0; i < 5; ++i)
    Command2.add(ui::CommandButton(*this, ui::Indexed("Command2", i),
                                   {735 + 525 * i, 105, 500, 500},
                                   TirsCroises::LettreColonne(i + 1), kCase));
  for (int i = 5; i < 10; ++i)
    Command2.add(ui::CommandButton(*this, ui::Indexed("Command2", i),
                                   {105, 735 + 525 * (i - 5), 500, 500}, TexteCourt(i - 4), kCase));
  // A letter or a figure alone does not say what it heads.
  for (int i = 0; i < 10; ++i) Command2[i].setAccessibleDescription(i < 5 ? "colonne" : "ligne");
  const char* const camps[] = {"Vous", "Moi"};
  for (int i = 0; i < 2; ++i) {
    Option1.add(ui::OptionButton(Frame2, ui::Indexed("Option1", i), {210, 315 + 315 * i, 750, 225},
                                 camps[i]));
    Label2.add(ui::Label(Frame2, ui::Indexed("Label2", i), {1050, 315 + 315 * i, 150, 255}, "0",
                         {.border = true, .autoSize = true}));
    Label2[i].tellChanges(std::string("Score ") + camps[i]);
  }
  Label1.setMessageLine();
  Command1.onClick([this](std::int16_t index) { Command1_Click(index); });
  Option1.onClick([this](std::int16_t index) { Option1_Click(index); });
  onStateKey([this] { return jeu_.Situation(); });

  std::vector<const ui::Control*> ordre{&Frame1};
  for (auto& cellule : Command1) ordre.push_back(&cellule);
  ordre.insert(ordre.end(), {&Frame2, &Option1[0], &Option1[1], &Label1, &Label2[0], &Label2[1]});
  for (auto& entete : Command2) ordre.push_back(&entete);
  setTabOrder(ordre);
}

void kovar3::Form_Load() {
  if (jeu_.DistribuerGrille().issue != Issue::Joue) return;
  for (int k = 0; k < 25; ++k) Command1[k].setCaption(jeu_.LibelleCase(k / 5 + 1, k % 5 + 1));
  Passer();
  for (auto& cellule : Command1) {
    if (cellule.visible()) {
      setFocus(cellule);
      break;
    }
  }
}

// The turn handler: the engine says what choosing this side leads to. A side
// it refuses gives way to the one that has the turn.
void kovar3::Option1_Click(std::int16_t index) {
  switch (jeu_.Choisir(static_cast<QuiJoue>(index)).suite) {
    case Suite::AVous:
      return AVous();
    case Suite::AMoi:
      return AMoi();
    default:
      return Passer();
  }
}

void kovar3::Command1_Click(std::int16_t index) {
  const ResultatCoupJoueur coup = jeu_.CoupJoueur(index);
  tell(coup.annonce);
  if (coup.issue != Issue::Joue) return;
  Label2[0].setCaption(TexteCourt(PartieEntiere(coup.score)));
  Command1[index].setAccessibleName(coup.prise);
  Command1[index].setVisible(false);
  Passer();
}

void kovar3::AMoi() {
  const ResultatCoupOrdinateur coup = jeu_.CoupOrdinateur();
  if (coup.issue != Issue::Joue) return;
  Label1.setCaption(coup.reflexion);
  if (coup.partieFinie) {
    Label1.setCaption(coup.message);
    Label1.setCaption(coup.verdict);
    return;
  }
  Label1.setCaption(coup.message);
  tell(coup.annonce);
  Label2[1].setCaption(TexteCourt(PartieEntiere(coup.score)));
  ui::CommandButton& prise = Command1[TirsCroises::IndexCase(coup.ligne, coup.colonne)];
  prise.setAccessibleName(coup.prise);
  prise.setVisible(false);
  Passer();
}

// The player's turn begins: the offered row and column are highlighted.
void kovar3::AVous() {
  const ResultatTour tour = jeu_.TourJoueur();
  if (tour.issue != Issue::Joue) return;
  for (auto& cellule : Command1) cellule.setBackColor(ui::Desktop);
  for (auto& entete : Command2) entete.setBackColor(ui::Desktop);
  Label1.setCaption(tour.message);
  if (tour.partieFinie) {
    Label1.setCaption(tour.verdict);
    return;
  }
  for (int m = 1; m <= 5; ++m) {
    Command1[TirsCroises::IndexCase(tour.ligne, m)].setBackColor(ui::ActiveTitleBar);
    Command1[TirsCroises::IndexCase(m, tour.colonne)].setBackColor(ui::ActiveTitleBar);
  }
  Command2[tour.colonne - 1].setBackColor(ui::ScrollBars);
  Command2[tour.ligne + 4].setBackColor(ui::ScrollBars);
}

// Selects the side whose turn the engine says it is; its Click runs, nested.
void kovar3::Passer() {
  Option1.selectOnly(static_cast<int>(jeu_.Trait()));
}
