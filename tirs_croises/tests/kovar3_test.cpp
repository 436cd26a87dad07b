// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tirs Croisés" window driven by clicks: the opening move, refused and
// accepted clicks, and whole games to each verdict.

#include "kovar3.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Calculs.h"
#include "EssaiTirs.h"
#include "TirsCroises.h"
#include "testui.h"

namespace {

using testui::BackColor;
using testui::Caption;
using testui::Checked;
using testui::Click;
using testui::Find;
using testui::Visible;

// The next deal gives exactly these rows.
void ImposerGrille(const LignesDeGrille& lignes) {
  ImposerTirages(TiragesDeGrille(lignes));
}

std::string Cellule(int k) {
  return ui::Indexed("Command1", k);
}

// Column letters 0 to 4, row numbers 5 to 9.
std::string Entete(int i) {
  return ui::Indexed("Command2", i);
}

// What the player sees, to tell that a click changed nothing.
struct Ecran {
  std::string message, vous, moi;
  std::vector<bool> visibles;
  std::vector<ui::Colour> couleurs;
  bool optionVous = false, optionMoi = false;
  bool operator==(const Ecran&) const = default;
};

class Kovar3 : public Essai {
 protected:
  // As the menu loads it: design values, Form_Load, then shown.
  void Ouvrir() {
    f = std::make_unique<kovar3>();
    f->Form_Load();
    f->show();
    w = f->window();
  }

  int Valeur(int k) { return std::stoi(Caption(w, Cellule(k))); }

  std::set<int> Cachees() {
    std::set<int> cachees;
    for (int k = 0; k < 25; ++k)
      if (!Visible(w, Cellule(k))) cachees.insert(k);
    return cachees;
  }

  Ecran Voir() {
    Ecran e{Caption(w, "Label1"), Caption(w, "Label2(0)"), Caption(w, "Label2(1)")};
    for (int k = 0; k < 25; ++k) {
      e.visibles.push_back(Visible(w, Cellule(k)));
      e.couleurs.push_back(BackColor(w, Cellule(k)));
    }
    for (int i = 0; i < 10; ++i) e.couleurs.push_back(BackColor(w, Entete(i)));
    e.optionVous = Checked(w, "Option1(0)");
    e.optionMoi = Checked(w, "Option1(1)");
    return e;
  }

  // The offered row and column as the colours show them, 0 when none is.
  std::pair<int, int> Offertes() {
    int ligne = 0, colonne = 0;
    for (int i = 0; i < 5; ++i) {
      if (BackColor(w, Entete(i)) == ui::ScrollBars) colonne = i + 1;
      if (BackColor(w, Entete(i + 5)) == ui::ScrollBars) ligne = i + 1;
    }
    return {ligne, colonne};
  }

  void AttendreSurbrillance(int ligne, int colonne) {
    for (int k = 0; k < 25; ++k) {
      const bool offerte = k / 5 + 1 == ligne || k % 5 + 1 == colonne;
      EXPECT_EQ(BackColor(w, Cellule(k)), offerte ? ui::ActiveTitleBar : ui::Desktop) << k;
    }
    for (int i = 0; i < 10; ++i) {
      const bool offerte = i < 5 ? i + 1 == colonne : i - 4 == ligne;
      EXPECT_EQ(BackColor(w, Entete(i)), offerte ? ui::ScrollBars : ui::Desktop) << i;
    }
  }

  std::unique_ptr<kovar3> f;
  QWidget* w = nullptr;
};

TEST_F(Kovar3, OpensWithTheComputersFirstMoveMade) {
  ImposerGrille(kExemple);
  Ouvrir();
  EXPECT_EQ(w->windowTitle(), "Tirs Croisés");
  EXPECT_EQ(w->size(), QSize(368, 274));
  EXPECT_EQ(Find(w, "Command2(3)")->geometry(), QRect(154, 7, 33, 33));
  EXPECT_EQ(Find(w, "Command2(8)")->geometry(), QRect(7, 154, 33, 33));
  EXPECT_EQ(Find(w, "Frame1")->geometry(), QRect(42, 35, 190, 197));
  EXPECT_EQ(Find(w, "Command1(7)")->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(Find(w, "Command1(7)")->geometry(), QRect(77, 49, 33, 33));
  EXPECT_EQ(Find(w, "Option1(1)")->parentWidget()->objectName(), "Frame2");
  EXPECT_EQ(Find(w, "Label2(1)")->pos(), QPoint(70, 42));
  EXPECT_EQ(Find(w, "Label1")->pos(), QPoint(14, 245));
  EXPECT_EQ(Find<QGroupBox>(w, "Frame2")->title(), "Qui joue ?    Scores");
  EXPECT_EQ(Caption(w, "Option1(0)"), "Vous");
  EXPECT_EQ(Caption(w, "Option1(1)"), "Moi");
  const char* entetes[] = {"A", "B", "C", "D", "E", "1", "2", "3", "4", "5"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Caption(w, ui::Indexed("Command2", i)), entetes[i]);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(Valeur(k), kExemple[k / 5][k % 5]) << k;

  // The computer took C3 before the window showed.
  EXPECT_EQ(Cachees(), std::set<int>{12});
  EXPECT_EQ(Caption(w, "Label2(1)"), "9");
  EXPECT_EQ(Caption(w, "Label2(0)"), "0");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_FALSE(Checked(w, "Option1(1)"));
  EXPECT_EQ(Caption(w, "Label1"), "Vous pouvez jouer ligne 3 ou colonne C");
  AttendreSurbrillance(3, 3);
  // The three colours are told apart on the screen.
  auto peinte = [&](const std::string& nom) {
    return Find<QPushButton>(w, nom)->palette().color(QPalette::Button);
  };
  const std::set<QRgb> teintes = {peinte("Command1(0)").rgb(), peinte("Command1(2)").rgb(),
                                  peinte("Command2(2)").rgb()};
  EXPECT_EQ(teintes.size(), 3u);

  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1(0)");
  // A screen reader tells the cells apart by their names in the game.
  EXPECT_EQ(Find(w, "Command1(7)")->accessibleName().toStdString(),
            "C2, " + Caption(w, "Command1(7)"));
}

TEST_F(Kovar3, TabGoesThroughTheShownCellsThenTheTurnThenTheHeaders) {
  ImposerGrille(
      {{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {9, 1, 1, 1, 1}}});
  // A5 goes first, so the focus starts on the first cell.
  Ouvrir();
  ASSERT_EQ(Cachees(), std::set<int>{20});
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  std::vector<std::string> attendu;
  for (int k = 0; k < 25; ++k)
    if (k != 20) attendu.push_back(Cellule(k));
  attendu.push_back("Option1(0)");
  for (int i = 0; i < 10; ++i) attendu.push_back(ui::Indexed("Command2", i));
  attendu.push_back("Command1(0)");
  for (const std::string& nom : attendu) {
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), nom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// A refused cell changes nothing shown, and is told with the row and column
// offered, or the player would hear nothing at all; a header tells nothing.
TEST_F(Kovar3, RefusedClicksChangeNothingAndAnAcceptedOneBringsTheReply) {
  ImposerGrille(kExemple);
  Ouvrir();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const Ecran avant = Voir();
  const std::size_t dits = testui::ToldSoFar(w);
  // Headers, and cells outside row 3 and column C.
  for (const char* nom :
       {"Command2(0)", "Command2(7)", "Command1(0)", "Command1(24)", "Command1(9)"})
    Click(w, nom);
  EXPECT_EQ(Voir(), avant);
  EXPECT_EQ(testui::ToldSince(w, dits),
            (std::vector<std::string>{"A1 refusée, vous pouvez jouer ligne 3 ou colonne C",
                                      "E5 refusée, vous pouvez jouer ligne 3 ou colonne C",
                                      "E2 refusée, vous pouvez jouer ligne 3 ou colonne C"}));

  Click(w, Cellule(14));  // E3, worth 5; the computer answers E2, worth 8
  EXPECT_EQ(Caption(w, "Label2(0)"), "5");
  EXPECT_EQ(Cachees(), (std::set<int>{9, 12, 14}));
  EXPECT_EQ(Caption(w, "Label2(1)"), "17");
  EXPECT_EQ(Caption(w, "Label1"), "Vous pouvez jouer ligne 2 ou colonne E");
  EXPECT_TRUE(Checked(w, "Option1(0)"));
  EXPECT_FALSE(Checked(w, "Option1(1)"));
  AttendreSurbrillance(2, 5);
}

TEST_F(Kovar3, ChoosingATurnByHandChangesNothing) {
  ImposerGrille(kExemple);
  Ouvrir();
  // Before the player's first move the computer has nothing to answer.
  const Ecran debut = Voir();
  Click(w, "Option1(1)");
  EXPECT_EQ(Voir(), debut);
  Click(w, "Option1(0)");
  EXPECT_EQ(Voir(), debut);

  Click(w, Cellule(14));
  const Ecran ensuite = Voir();
  Click(w, "Option1(1)");
  EXPECT_EQ(Voir(), ensuite);
  EXPECT_TRUE(Checked(w, "Option1(0)"));
}

// How a game dealt from this seed ends when the player always takes the
// biggest offered cell, the first one on a tie.
struct FinSimulee {
  std::string verdict;
  bool joueurBloque = false;
};

int PlusGrosseOfferte(const TirsCroises& jeu, int ligne, int colonne) {
  int choisie = -1;
  for (int k = 0; k < 25; ++k) {
    const int v = jeu.Grille(k / 5 + 1, k % 5 + 1);
    if ((k / 5 + 1 == ligne || k % 5 + 1 == colonne) && v != 0 &&
        (choisie < 0 || v > jeu.Grille(choisie / 5 + 1, choisie % 5 + 1)))
      choisie = k;
  }
  return choisie;
}

FinSimulee Simuler(std::uint64_t graine) {
  AmorcerHasard(graine);
  TirsCroises jeu;
  jeu.DistribuerGrille();
  while (true) {
    if (jeu.CoupOrdinateur().partieFinie) return {jeu.Verdict(), false};
    const ResultatTour tour = jeu.TourJoueur();
    if (tour.partieFinie) return {jeu.Verdict(), true};
    jeu.CoupJoueur(PlusGrosseOfferte(jeu, tour.ligne, tour.colonne));
  }
}

TEST_F(Kovar3, WholeGamesPlayedByClicksEndOnEachVerdict) {
  // A seed for each verdict and each side that gets blocked.
  std::map<std::pair<std::string, bool>, std::uint64_t> graines;
  for (std::uint64_t graine = 1; graine < 5000 && graines.size() < 6; ++graine) {
    const FinSimulee fin = Simuler(graine);
    graines.emplace(std::pair{fin.verdict, fin.joueurBloque}, graine);
  }
  ASSERT_EQ(graines.size(), 6u);

  for (const auto& [issue, graine] : graines) {
    SCOPED_TRACE(issue.first + (issue.second ? ", player blocked" : ", computer blocked"));
    AmorcerHasard(graine);
    Ouvrir();
    std::set<int> cachees = Cachees();
    ASSERT_EQ(cachees.size(), 1u);
    int vous = 0, moi = Valeur(*cachees.begin());
    EXPECT_EQ(Caption(w, "Label2(1)"), std::to_string(moi));

    while (Caption(w, "Label1").starts_with("Vous pouvez jouer")) {
      const auto [ligne, colonne] = Offertes();
      EXPECT_EQ(Caption(w, "Label1"), "Vous pouvez jouer ligne " + std::to_string(ligne) +
                                          " ou colonne " + TirsCroises::LettreColonne(colonne));
      AttendreSurbrillance(ligne, colonne);
      int k = -1;
      for (int i = 0; i < 25; ++i)
        if (Visible(w, Cellule(i)) && BackColor(w, Cellule(i)) == ui::ActiveTitleBar &&
            (k < 0 || Valeur(i) > Valeur(k)))
          k = i;
      ASSERT_GE(k, 0);
      Click(w, Cellule(k));
      vous += Valeur(k);
      EXPECT_EQ(Caption(w, "Label2(0)"), std::to_string(vous));

      std::set<int> maintenant = Cachees();
      ASSERT_TRUE(maintenant.contains(k));
      cachees.insert(k);
      for (int c : cachees) maintenant.erase(c);
      ASSERT_LE(maintenant.size(), 1u);
      for (int c : maintenant) {  // the computer's reply, in the row or column of k
        EXPECT_TRUE(c / 5 == k / 5 || c % 5 == k % 5);
        moi += Valeur(c);
        cachees.insert(c);
      }
      EXPECT_EQ(Caption(w, "Label2(1)"), std::to_string(moi));
    }

    const std::string verdict = moi > vous   ? "J'ai gagné"
                                : moi < vous ? "Bravo : vous avez gagné !"
                                             : "Pas mal : Egalité";
    EXPECT_EQ(verdict, issue.first);
    EXPECT_EQ(Caption(w, "Label1"), verdict);
    if (issue.second) {
      // "Vous ne pouvez plus jouer": nothing stays highlighted.
      EXPECT_TRUE(Checked(w, "Option1(0)"));
      AttendreSurbrillance(0, 0);
    } else {
      // "Je ne peux plus jouer": the last turn's highlights remain, and its
      // free cells no longer count.
      EXPECT_TRUE(Checked(w, "Option1(1)"));
      const auto [ligne, colonne] = Offertes();
      EXPECT_NE(ligne, 0);
      AttendreSurbrillance(ligne, colonne);
      const Ecran fin = Voir();
      for (int i = 0; i < 25; ++i)
        if (Visible(w, Cellule(i)) && BackColor(w, Cellule(i)) == ui::ActiveTitleBar)
          Click(w, Cellule(i));
      Click(w, "Option1(0)");
      Click(w, "Option1(1)");
      EXPECT_EQ(Voir(), fin);
    }
  }
}

using Kovar3Menu = Essai;

TEST_F(Kovar3Menu, EachOpeningStartsANewGame) {
  ui::FormSlot slot([] { return std::make_unique<kovar3>(); });
  ImposerGrille(kExemple);
  slot.show();
  QWidget* w = slot.form()->window();
  Click(w, Cellule(14));
  ASSERT_EQ(Caption(w, "Label2(0)"), "5");
  slot.show();  // already open: brought to the front, the game goes on
  EXPECT_EQ(slot.form()->window(), w);
  EXPECT_EQ(Caption(w, "Label2(0)"), "5");

  slot.form()->close();
  ASSERT_TRUE(testui::WaitFor([&] { return slot.form() == nullptr; }));
  ImposerGrille(
      {{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {9, 1, 1, 1, 2}}});
  slot.show();
  w = slot.form()->window();
  EXPECT_EQ(Caption(w, "Label2(0)"), "0");
  EXPECT_EQ(Caption(w, "Label2(1)"), "9");
  EXPECT_FALSE(Find(w, "Command1(20)")->isVisibleTo(w));
  EXPECT_EQ(Caption(w, "Label1"), "Vous pouvez jouer ligne 5 ou colonne A");
  EXPECT_EQ(Caption(w, "Command1(24)"), "2");
  EXPECT_TRUE(Find(w, "Command1(14)")->isVisibleTo(w));
  EXPECT_EQ(Caption(w, "Command1(14)"), "1");
}

// A taken cell is hidden: pressed through assistive technology or by code, it
// plays nothing, and nothing is offered to do on it.
TEST_F(Kovar3, ATakenCellCannotBePlayedWhateverPressesIt) {
  ImposerGrille(kExemple);
  Ouvrir();
  ASSERT_EQ(Cachees(), std::set<int>{12});
  const Ecran avant = Voir();
  auto* cellule = Find<QPushButton>(w, Cellule(12));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cellule);
  EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  cellule->click();
  QTest::qWait(150);
  EXPECT_EQ(Voir(), avant);
}

}  // namespace

namespace {

// By ear: each side's cell and its value, the totals as they change, the
// focus left nowhere by the cell taken under it, taken cells reached by the
// arrows, and the state on F2.
TEST_F(Kovar3, EachMoveIsToldAndTheGridWalkedByArrows) {
  ImposerGrille(kExemple);
  Ouvrir();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(
      testui::ToldSince(w, 0),
      (std::vector<std::string>{"Je commence, je réfléchis", "J'ai joué C3 , à vous", "valeur 9",
                                "Score Moi 9", "Vous pouvez jouer ligne 3 ou colonne C"}));
  const std::size_t avant = testui::ToldSoFar(w);
  QWidget* e3 = Find(w, Cellule(14));
  e3->setFocus();
  QTest::keyClick(e3, Qt::Key_Space);  // E3, worth 5; the computer answers E2, worth 8
  EXPECT_EQ(
      testui::ToldSince(w, avant),
      (std::vector<std::string>{"Vous prenez E3, valeur 5", "Score Vous 5",
                                "c'est à moi, je réfléchis", "J'ai joué E2 , à vous", "valeur 8",
                                "Score Moi 17", "Vous pouvez jouer ligne 2 ou colonne E"}));
  EXPECT_EQ(QApplication::focusWidget(), nullptr);

  const std::size_t fleches = testui::ToldSoFar(w);
  QTest::keyClick(w, Qt::Key_Up);  // E2, taken by the computer
  EXPECT_EQ(testui::ToldSince(w, fleches), std::vector<std::string>{"E2, prise par moi, 8"});
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(w, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), Find(w, Cellule(8)));

  const std::size_t etat = testui::ToldSoFar(w);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(testui::ToldSince(w, etat),
            std::vector<std::string>{"À vous de jouer, ligne 2 ou colonne E. Score Vous 5, "
                                     "Score Moi 17. Restent 22 cases."});
}

}  // namespace
