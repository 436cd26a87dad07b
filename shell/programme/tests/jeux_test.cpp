// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's list of games: the menu it makes, the three designed games
// exactly as designed, and the packaging texts that name and count its games.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Nombres.h"
#include "jeux.h"
#include "kovar.h"
#include "kovar_main.h"
#include "testui.h"

namespace {

std::string SansEsperluette(std::string titre) {
  titre.erase(titre.find('&'), 1);
  return titre;
}

const JeuDuProgramme& Jeu(const std::string& dossier) {
  const std::vector<JeuDuProgramme>& jeux = JeuxDuProgramme();
  const auto jeu = std::find_if(jeux.begin(), jeux.end(),
                                [&](const JeuDuProgramme& j) { return j.dossier == dossier; });
  if (jeu == jeux.end()) throw std::runtime_error(dossier + " is not in the list");
  return *jeu;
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

// Each game of the list has a row of the designed height, the window ends
// below the last, and Tab goes through the buttons, then the rules.
TEST_F(Jeux, TheMenuHasARowForEachGameAndTabsThroughThem) {
  const int n = static_cast<int>(JeuxDuProgramme().size());
  EXPECT_EQ(fenetre->size(), QSize(567, 339 + 91 * (n - 3)));
  std::vector<std::string> ordre;
  for (int i = 0; i <= n; ++i) ordre.push_back(ui::Indexed("Command1", i));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(testui::Find(fenetre, ui::Indexed("Command1", i + 1))->geometry(),
              QRect(7, 63 + 91 * i, 71, 78));
    EXPECT_EQ(testui::Find(fenetre, ui::Indexed("Text1", i))->geometry(),
              QRect(91, 63 + 91 * i, 463, 78));
    ordre.push_back(ui::Indexed("Text1", i));
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  for (const std::string& nom : ordre) {
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), nom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// The three games as designed, in their order, to the twip.
TEST(JeuxDessines, TheThreeGamesAsDesigned) {
  const std::vector<JeuDuProgramme>& jeux = JeuxDuProgramme();
  ASSERT_GE(jeux.size(), 3U);
  std::vector<kovar::Jeu> dessines;
  for (std::size_t i = 0; i < 3; ++i) dessines.push_back({jeux[i].bouton, jeux[i].regle, [] {}});
  ui::FormSlot menu([&] { return std::make_unique<kovar>(dessines); });
  menu.show();
  QWidget* fenetre = menu.form()->window();
  EXPECT_EQ(fenetre->size(), QSize(567, 339));
  const char* boutons[] = {"&Quitter", "Carré &Magique", "Chausse &Trappe", "Tirs &Croisés"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Command1", i)), boutons[i]);
  EXPECT_EQ(testui::Find(fenetre, "Command1(2)")->geometry(), QRect(7, 154, 71, 78));
  EXPECT_EQ(testui::Find(fenetre, "Text1(2)")->geometry(), QRect(91, 245, 463, 78));
  EXPECT_EQ(testui::Find(fenetre, "Text1(1)")->accessibleName(), "Règle du jeu Chausse Trappe");
}

TEST(JeuxDessines, RulesTextsAreExact) {
  const std::pair<const char*, std::size_t> longueurs[] = {
      {"carre_magique", 1044}, {"chausse_trappe", 687}, {"tirs_croises", 651}};
  for (const auto& [dossier, longueur] : longueurs)
    EXPECT_EQ(LongueurTexte(Jeu(dossier).regle), longueur) << dossier;
  EXPECT_EQ(Jeu("chausse_trappe").regle.substr(0, 20), " Le programme choisi");
  EXPECT_NE(
      Jeu("carre_magique").regle.find("\r\n" + std::string(87, ' ') + "( Soustraction   - \r\n"),
      std::string::npos);
}

std::string Lire(const std::string& chemin) {
  std::ifstream entree(chemin);
  std::stringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

// The desktop entry, the metainfo, the man page and the Debian package's
// description, as the build made them, name every game of the list and count
// them: in words up to nine, in digits beyond.
TEST(JeuxPaquet, ThePackagingTextsNameAndCountEveryGame) {
  const char* const nombres[] = {"one", "two",   "three", "four", "five",
                                 "six", "seven", "eight", "nine"};
  const std::size_t n = JeuxDuProgramme().size();
  ASSERT_GE(n, 1U);
  const std::string compte = n <= std::size(nombres) ? nombres[n - 1] : std::to_string(n);
  std::string Compte = compte;
  Compte[0] = static_cast<char>(std::toupper(Compte[0]));
  for (const char* fichier : {"packaging/io.github.tolvane.Tolvane.desktop",
                              "packaging/io.github.tolvane.Tolvane.metainfo.xml",
                              "packaging/tolvane.6", "CPackConfig.cmake"}) {
    SCOPED_TRACE(fichier);
    std::string contenu = Lire(std::string(DOSSIER_CONSTRUCTION) + fichier);
    ASSERT_FALSE(contenu.empty());
    // The man page writes "é" as \('e.
    for (std::size_t p; (p = contenu.find("\\('e")) != std::string::npos;)
      contenu.replace(p, 4, "é");
    for (const JeuDuProgramme& jeu : JeuxDuProgramme())
      EXPECT_NE(contenu.find(SansEsperluette(jeu.bouton)), std::string::npos) << jeu.bouton;
    EXPECT_TRUE(contenu.find(compte + " ") != std::string::npos ||
                contenu.find(Compte + " ") != std::string::npos)
        << compte;
  }
}

}  // namespace
