// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Carré Magique" window: the board, the turn and the moves, shown from
// the engine's results.

#include "kovar1.h"

#include <array>

#include "Nombres.h"
#include "Operations.h"

namespace {

// Left and top of each digit, 1 to 5 on the upper row and 6 to 9 below.
constexpr std::array<ui::Place, 9> kChiffres = {{{105, 315, 330, 225},
                                                 {525, 315, 400, 225},
                                                 {945, 315, 400, 225},
                                                 {1365, 315, 540, 225},
                                                 {1785, 315, 540, 225},
                                                 {315, 525, 400, 225},
                                                 {735, 525, 400, 225},
                                                 {1155, 525, 400, 225},
                                                 {1575, 525, 400, 225}}};

}  // namespace

kovar1::kovar1(CarreMagique& jeu, const std::string& repertoire)
    : ui::Form("kovar1", "Carré Magique", 6450, 4005), jeu_(jeu), repertoire_(repertoire) {
  for (int k = 0; k < 25; ++k)
    Command1.add(ui::CommandButton(Frame1, ui::Indexed("Command1", k),
                                   {105 + 420 * (k % 5), 210 + 420 * (k / 5), 400, 400}, "0",
                                   {.graphical = CarreMagique::EstBordure(k)}));
  Command1.arrowKeys(5);
  // A border cell shows only "." until its line is taken: it is said to end
  // its line.
  for (int ligne = 1; ligne <= 8; ++ligne) {
    const auto [premiere, seconde] = CarreMagique::CasesDeLigne(ligne);
    for (const int cellule : {premiere, seconde})
      Command1[cellule].setAccessibleName("bout de " + CarreMagique::NomLigne(ligne));
  }
  const ui::OptionStyle vous{.backColor = ui::Rgb(255, 128, 128),
                             .foreColor = ui::ActiveTitleBarText};
  const ui::OptionStyle moi{.backColor = ui::Rgb(128, 255, 255),
                            .foreColor = ui::ActiveTitleBarText};
  Option1.add(ui::OptionButton(Frame2, "Option1(0)", {105, 420, 750, 330}, "Vous", vous));
  Option1.add(ui::OptionButton(Frame2, "Option1(1)", {105, 735, 750, 330}, "Moi", moi));
  for (int i = 0; i < 4; ++i)
    Option2.add(ui::OptionButton(Frame4, ui::Indexed("Option2", i), {105, 210 + 210 * i, 645, 330},
                                 Signe(i + 1), {.font = {.points = 18, .bold = true}}));
  for (int i = 0; i < 9; ++i)
    Option3.add(ui::OptionButton(Frame5, ui::Indexed("Option3", i),
                                 kChiffres[static_cast<std::size_t>(i)], std::to_string(i + 1)));
  Label2.setMessageLine();
  Text1.nameAfter(Label1);
  Text1.tellChanges();
  // Both say "Valider": the ear tells them apart by what they confirm.
  Command2.setAccessibleName("Valider le coup");
  Command3.setAccessibleName("Valider le chiffre de départ");
  onStateKey([this] { return jeu_.Situation(); });
  Command3.setVisible(false);
  // Once the start number is accepted, the player's next need is an operation.
  Command3.setFocusAfterHiding(Option2[0]);

  Option1.onClick([this](std::int16_t index) { Option1_Click(index); });
  Option2.onClick([this](std::int16_t index) { Option2_Click(index); });
  Option3.onClick([this](std::int16_t index) { Option3_Click(index); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });

  std::vector<const ui::Control*> ordre = {&Frame1};
  for (auto& cellule : Command1) ordre.push_back(&cellule);
  ordre.insert(ordre.end(),
               {&Frame2, &Option1[0], &Option1[1], &Text1, &Label1, &Label2, &Frame3, &Frame4,
                &Option2[0], &Option2[1], &Option2[2], &Option2[3], &Frame5, &Command2});
  for (auto& chiffre : Option3) ordre.push_back(&chiffre);
  ordre.insert(ordre.end(), {&Command3, &Command4});
  setTabOrder(ordre);
  setFocus(Command1[0]);
}

void kovar1::Form_Load() {
  const Debut debut = jeu_.NouvellePartie(repertoire_);
  for (int k = 0; k < 25; ++k)
    Command1[k].setCaption(TexteCourt(jeu_.Grille(k / 5 + 1, k % 5 + 1)));
  Label2.setCaption(debut.message);
  Command3.setVisible(false);
}

// The turn handler: the engine says what choosing this side leads to.
void kovar1::Option1_Click(std::int16_t index) {
  const Choix choix = jeu_.Choisir(static_cast<QuiJoue>(index));
  switch (choix.suite) {
    case Suite::Rien:
      return;
    case Suite::DonnerDepart:
      Label2.setCaption(choix.message);
      Command3.setVisible(true);
      return;
    case Suite::TirerDepart:
      return TirerDepart();
    case Suite::AVous:
      return AVous();
    case Suite::AMoi:
      return AMoi();
  }
}

void kovar1::Option2_Click(std::int16_t index) {
  jeu_.ChoisirOperation(index);
}

void kovar1::Option3_Click(std::int16_t index) {
  jeu_.ChoisirChiffre(index);
}

void kovar1::Command2_Click() {
  const CoupJoueur coup = jeu_.JouerCoup();
  if (coup.issue == Issue::Refuse && !coup.message.empty()) Label2.setCaption(coup.message);
  if (coup.issue != Issue::Joue) return;
  Option2[jeu_.IndiceOperation()].setValue(false);
  Option3[coup.chiffre - 1].setValue(false);
  Afficher(coup.fin);
}

void kovar1::Command3_Click() {
  const Depart depart = jeu_.ValiderDepart(Text1.text());
  if (depart.issue != Issue::Joue) {
    Label2.setCaption(depart.message);
    return;
  }
  Command3.setVisible(false);
  // The computer moves first on it. Its button is chosen afresh, so that its
  // Click runs even when it was chosen already (after a refused draw).
  Option1[static_cast<int>(jeu_.Trait())].setValue(false);
  Passer();
}

void kovar1::Command4_Click() {
  close();
}

// The computer was chosen to begin: a refused draw leaves the window as it was.
void kovar1::TirerDepart() {
  const Depart depart = jeu_.TirerDepart();
  if (depart.issue != Issue::Joue) return;
  Text1.setText(depart.texteNombre);
  Label2.setCaption(depart.message);
  Passer();
}

void kovar1::AVous() {
  Text1.setText(TexteCourt(jeu_.Nombre()));
  Label1.setCaption(" Chiffre pour Calcul ");
}

void kovar1::AMoi() {
  AVous();
  const CoupMachine coup = jeu_.CoupOrdinateur();
  if (coup.issue != Issue::Joue) return;
  Label2.setCaption(coup.reflexion);
  Label2.setCaption(coup.message);
  Afficher(coup.fin);
}

// The end of either side's move, and of the game when it is the last. The turn
// then goes where the engine says: passing it to "Moi" plays the computer's
// move before this returns; after the last move it is with the player, whose
// turn only shows the number.
void kovar1::Afficher(const FinDeCoup& fin) {
  Text1.setText(fin.texteNombre);
  if (fin.ligne != 0) {
    const auto [premiere, seconde] = CarreMagique::CasesDeLigne(fin.ligne);
    const ui::Colour couleur = Option1[static_cast<int>(fin.camp)].backColor();
    for (const int cellule : {premiere, seconde}) {
      Command1[cellule].setBackColor(couleur);
      // Said as well as shown: whose line it is.
      Command1[cellule].setAccessibleName(fin.prise);
    }
  }
  tell(fin.annonce);
  if (fin.partieFinie) {
    Label2.setCaption(fin.message);
    tell(fin.decompte);
  }
  Passer();
}

// Selects the side whose turn the engine says it is; its Click runs, nested.
void kovar1::Passer() {
  if (jeu_.Trait() != QuiJoue::Personne) Option1.selectOnly(static_cast<int>(jeu_.Trait()));
}
