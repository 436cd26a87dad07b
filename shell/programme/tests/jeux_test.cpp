// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's list of games: the menu it makes, exactly as designed, and
// the packaging texts that name its games.

#include <QWidget>
#include <fstream>
#include <sstream>

#include "Nombres.h"
#include "jeux.h"
#include "kovar_main.h"
#include "testui.h"

namespace {

std::string SansEsperluette(std::string titre) {
  titre.erase(titre.find('&'), 1);
  return titre;
}

class Jeux : public ::testing::Test {
 protected:
  Jeux() {
    programme.menu.show();
    fenetre = programme.menu.form()->window();
  }

  Programme programme;
  QWidget* fenetre = nullptr;
};

TEST_F(Jeux, TheMenuShowsEachGameOfTheList) {
  const std::vector<JeuDuProgramme>& jeux = JeuxDuProgramme();
  ASSERT_EQ(programme.jeux.size(), jeux.size());
  for (std::size_t i = 0; i < jeux.size(); ++i) {
    const int n = static_cast<int>(i);
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Command1", n + 1)), jeux[i].bouton);
    const QString regle = QString::fromStdString(jeux[i].regle).replace("\r\n", "\n");
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Text1", n)), regle.toStdString());
  }
}

#ifndef TOLVANE_SQUELETTE
// The three games as designed, to the twip.
TEST_F(Jeux, TheThreeGamesAsDesigned) {
  EXPECT_EQ(fenetre->size(), QSize(567, 339));
  const char* boutons[] = {"&Quitter", "Carré &Magique", "Chausse &Trappe", "Tirs &Croisés"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Command1", i)), boutons[i]);
  EXPECT_EQ(testui::Find(fenetre, "Command1(2)")->geometry(), QRect(7, 154, 71, 78));
  EXPECT_EQ(testui::Find(fenetre, "Text1(2)")->geometry(), QRect(91, 245, 463, 78));
  EXPECT_EQ(testui::Find(fenetre, "Text1(1)")->accessibleName(), "Règle du jeu Chausse Trappe");
}

TEST_F(Jeux, RulesTextsAreExact) {
  const std::size_t longueurs[] = {1044, 687, 651};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(LongueurTexte(JeuxDuProgramme()[i].regle), longueurs[i]);
  EXPECT_EQ(JeuxDuProgramme()[1].regle.substr(0, 20), " Le programme choisi");
  EXPECT_NE(
      JeuxDuProgramme()[0].regle.find("\r\n" + std::string(87, ' ') + "( Soustraction   - \r\n"),
      std::string::npos);
}
#endif

// The desktop entry, the metainfo, the man page and the Debian package's
// description name every game of the list, and count them in words.
TEST(JeuxPaquet, ThePackagingTextsNameEveryGame) {
#ifdef TOLVANE_SQUELETTE
  GTEST_SKIP() << "the skeleton is offered in this build, never in the package";
#endif
  const char* const nombres[][2] = {{"One", "Un"},      {"Two", "Deux"},  {"Three", "Trois"},
                                    {"Four", "Quatre"}, {"Five", "Cinq"}, {"Six", "Six"}};
  const std::size_t n = JeuxDuProgramme().size();
  ASSERT_LE(n, std::size(nombres));
  for (const char* fichier : {"packaging/io.github.tolvane.Tolvane.desktop",
                              "packaging/io.github.tolvane.Tolvane.metainfo.xml.in",
                              "packaging/tolvane.6.in", "cmake/TolvanePackage.cmake"}) {
    std::ifstream entree(std::string(DOSSIER_SOURCES) + fichier);
    ASSERT_TRUE(entree) << fichier;
    std::stringstream texte;
    texte << entree.rdbuf();
    std::string contenu = texte.str();
    // The man page writes "é" as \('e.
    for (std::size_t p; (p = contenu.find("\\('e")) != std::string::npos;)
      contenu.replace(p, 4, "é");
    for (const JeuDuProgramme& jeu : JeuxDuProgramme())
      EXPECT_NE(contenu.find(SansEsperluette(jeu.bouton)), std::string::npos)
          << fichier << " : " << jeu.bouton;
    std::string compte = nombres[n - 1][0];
    for (char& c : compte) c = static_cast<char>(std::tolower(c));
    EXPECT_TRUE(contenu.find(nombres[n - 1][0]) != std::string::npos ||
                contenu.find(compte) != std::string::npos)
        << fichier << " : " << compte;
  }
}

}  // namespace
