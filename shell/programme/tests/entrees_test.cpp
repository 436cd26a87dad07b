// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every game built, listed in the menu or not: its entry in a menu of its own
// shows its title and rules and opens its window, captioned with its title.

#include <QWidget>

#include "jeux.h"
#include "kovar.h"
#include "testui.h"

// Every game that the build declares, the skeleton included.
const std::vector<JeuDuProgramme>& JeuxConstruits();

namespace {

std::string SansEsperluette(std::string titre) {
  titre.erase(titre.find('&'), 1);
  return titre;
}

TEST(Entrees, EachGamesEntryOpensItsWindowFromTheMenu) {
  const std::string repertoire = DOSSIER_PROGRAMME;
  for (const JeuDuProgramme& jeu : JeuxConstruits()) {
    SCOPED_TRACE(jeu.dossier);
    ui::FormSlot fenetre(jeu.fenetre(repertoire));
    ui::FormSlot menu([&] {
      return std::make_unique<kovar>(
          std::vector<kovar::Jeu>{{jeu.bouton, jeu.regle, [&] { fenetre.show(); }}});
    });
    menu.show();
    QWidget* m = menu.form()->window();
    EXPECT_EQ(testui::Caption(m, "Command1(1)"), jeu.bouton);
    EXPECT_FALSE(jeu.regle.empty());
    testui::Click(m, "Command1(1)");
    ASSERT_TRUE(fenetre.form() && fenetre.form()->isOpen());
    EXPECT_EQ(fenetre.form()->window()->windowTitle().toStdString(), SansEsperluette(jeu.bouton));
  }
}

}  // namespace
