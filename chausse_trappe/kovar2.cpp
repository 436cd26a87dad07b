// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Chausse Trappe" window: the digits and operations offered, the turn,
// the proposals and the scores, shown from the engine.

#include "kovar2.h"

#include <string>

#include "Nombres.h"
#include "Operations.h"

namespace {

constexpr ui::LabelStyle kEtiquette{.autoSize = true};
constexpr ui::LabelStyle kCase{.border = true, .autoSize = true};

}  // namespace

kovar2::kovar2(JeuTrappe& jeu) : ui::Form("kovar2", "Chausse Trappe", 6675, 2970), jeu_(jeu) {
  Option3.add(ui::OptionButton(Frame4, "Option3(0)", {210, 315, 750, 225}, "Vous"));
  Option3.add(ui::OptionButton(Frame4, "Option3(1)", {210, 630, 750, 225}, "Moi"));

  for (int i = 0; i < 4; ++i)
    Option2.add(ui::OptionButton(Frame3, ui::Indexed("Option2", i),
                                 {i % 2 == 0 ? 105 : 735, i < 2 ? 210 : 525, 540, 330},
                                 Signe(i + 1), {.font = {.points = 13.5, .bold = true}}));

  // Digits 1 to 5 on the first row, 6 to 9 on the second, shifted by half a step.
  for (int i = 0; i < 9; ++i) {
    const int left = i < 5 ? 105 + 420 * i : 315 + 420 * (i - 5);
    Option1.add(ui::OptionButton(Frame2, ui::Indexed("Option1", i),
                                 {left, i < 5 ? 210 : 525, 435, 330}, std::to_string(i + 1)));
  }

  Label4.add(ui::Label(Frame1, "Label4(0)", {1575, 1470, 1035, 195}, "Nombre secret", kEtiquette));
  Label4.add(
      ui::Label(*this, "Label4(1)", {4200, 1575, 1395, 195}, "Nombre pour Calcul", kEtiquette));
  Label4.add(ui::Label(Frame1, "Label4(2)", {1575, 1785, 420, 195}, "Score", kEtiquette));
  Label4.add(ui::Label(*this, "Label4(3)", {4200, 1995, 1260, 195}, "Score Programme", kEtiquette));
  Label5.add(ui::Label(Frame1, "Label5(0)", {2730, 1785, 150, 255}, "0", kCase));
  Label5.add(ui::Label(*this, "Label5(1)", {5775, 1995, 150, 255}, "0", kCase));
  Label2.setMessageLine();
  Text3.nameAfter(Label4[0]);
  // The number for calculation is told after every move, changed or not.
  Label1.nameAfter(Label4[1]);
  Label5[0].nameAfter(Label4[2]);
  Label5[0].tellChanges();
  Label5[1].nameAfter(Label4[3]);
  Label5[1].tellChanges();

  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Option1.onClick([this](std::int16_t index) { Option1_Click(index); });
  Option2.onClick([this](std::int16_t index) { Option2_Click(index); });
  Option3.onClick([this](std::int16_t index) { Option3_Click(index); });

  // The order of a move: who plays, the operation, the digit, then "Valider".
  std::vector<const ui::Control*> ordre{&Option3[0], &Option3[1]};
  for (const ui::OptionButton& option : Option2) ordre.push_back(&option);
  for (const ui::OptionButton& option : Option1) ordre.push_back(&option);
  ordre.insert(ordre.end(), {&Command1, &Text3, &Command2});
  setTabOrder(ordre);
  setFocus(Option3[0]);
  onStateKey([this] { return jeu_.Situation(ChiffreChoisi, OperationChoisie); });
}

void kovar2::Form_Load() {
  NouvellePartie();
}

void kovar2::NouvellePartie() {
  const ResultatTrappe partie = jeu_.NouvellePartie();
  Label1.setCaption(TexteCourt(jeu_.NombreCalcul()));
  Text3.setText(TexteCourt(jeu_.Joueur().NombreSecret));
  for (ui::OptionButton& option : Option1) {
    option.setVisible(true);
    option.setValue(false);
  }
  ChiffreChoisi = 0;
  Option3[0].setValue(false);
  Option3[1].setValue(false);
  Label2.setCaption(partie.message);
  tell(partie.annonce);
}

void kovar2::SuivreEtape(const ResultatTrappe& resultat) {
  if (resultat.tousLesChiffresJoues) {
    Label4[0].setCaption("Proposition");
    Text3.setAccessibleDescription(kCaseProposition);
  }
  if (resultat.partieFinie) {
    Label5[0].setCaption(TexteCourt(jeu_.Joueur().Score));
    Label5[1].setCaption(TexteCourt(jeu_.Programme().Score));
    Command1.setCaption("Autre partie");
  }
}

// "Valider": a move, a proposal or another game, by the stage.
void kovar2::Command1_Click() {
  switch (jeu_.Etape()) {
    case EtapeJeu:
      return JouerCoup();
    case EtapePropositions:
      return Proposer();
    case EtapeFinie:
      return AutrePartie();
  }
}

void kovar2::JouerCoup() {
  if (ChiffreChoisi <= 0 || OperationChoisie <= 0) return;
  const ResultatTrappe coup = jeu_.CoupDuJoueur(ChiffreChoisi, OperationChoisie);
  tell(coup.annonce);
  if (coup.issue == Issue::Joue) Option1[ChiffreChoisi - 1].setVisible(false);
  Option2[OperationChoisie - 1].setValue(false);
  OperationChoisie = 0;
  ChiffreChoisi = 0;
  SuivreEtape(coup);
  if (coup.issue != Issue::Joue) return;
  if (coup.partieFinie)
    Label2.setCaption(coup.message);
  else
    Passer();
}

void kovar2::Proposer() {
  const ResultatTrappe jugement = jeu_.JugerPropositions(Text3.text());
  if (jugement.issue != Issue::Joue) return;
  tell(jugement.annonce);
  Label2.setCaption(jugement.message);
  SuivreEtape(jugement);
}

void kovar2::AutrePartie() {
  Label4[0].setCaption("Nombre secret");
  Text3.setAccessibleDescription("");
  Command1.setCaption("Valider");
  NouvellePartie();
}

void kovar2::Command2_Click() {
  close();
}

void kovar2::Option1_Click(std::int16_t index) {
  ChiffreChoisi = index + 1;
}

void kovar2::Option2_Click(std::int16_t index) {
  OperationChoisie = index + 1;
}

// The turn handler: the engine says what choosing this side leads to. A side
// it refuses gives way to the one that has the turn.
void kovar2::Option3_Click(std::int16_t index) {
  const Choix choix = jeu_.Choisir(static_cast<QuiJoue>(index));
  Label1.setCaption(TexteCourt(jeu_.NombreCalcul()));
  switch (choix.suite) {
    case Suite::AVous:
      tell(jeu_.TourDuJoueur().annonce);
      return;
    case Suite::AMoi:
      return AMoi();
    default:
      return Passer();
  }
}

// The computer's move, then the player's turn, nested, before the message shows.
void kovar2::AMoi() {
  const ResultatTrappe coup = jeu_.CoupDuProgramme();
  Passer();
  if (coup.issue != Issue::Joue) return;
  Label2.setCaption(coup.message);
  tell(coup.annonce);
  SuivreEtape(coup);
}

// Selects the side whose turn the engine says it is; its Click runs, nested.
void kovar2::Passer() {
  if (jeu_.Trait() != QuiJoue::Personne) Option3.selectOnly(static_cast<int>(jeu_.Trait()));
}
