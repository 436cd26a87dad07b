// The main menu: its controls, rules texts, focus, and the game windows it
// opens and brings back.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "Nombres.h"
#include "kovar.h"
#include "testui.h"

namespace {

using testui::Find;
using testui::WaitFor;

// A stand-in for a game window.
class Jeu : public ui::Form {
 public:
  Jeu() : ui::Form("jeu", "Jeu", 3000, 2000) {}
};

class Kovar : public ::testing::Test {
 protected:
  Kovar()
      : jeu([this] {
          ++ouvertures;
          return std::make_unique<Jeu>();
        }),
        menu([this] {
          return std::make_unique<kovar>(std::array<kovar::Ouverture, 3>{
              [this] { jeu.show(); }, [] { throw std::runtime_error("fichier introuvable"); },
              [] {}});
        }) {
    menu.show();
    fenetre = menu.form()->window();
  }

  static bool Ouvert(const ui::FormSlot& slot) { return slot.form() && slot.form()->isOpen(); }

  int ouvertures = 0;
  ui::FormSlot jeu;
  ui::FormSlot menu;
  QWidget* fenetre = nullptr;
};

TEST_F(Kovar, TitleSizeAndControlsAsDesigned) {
  EXPECT_EQ(fenetre->windowTitle(), "Tolvane    [ Juin 2002 ]");
  EXPECT_EQ(fenetre->size(), QSize(567, 339));
  const char* boutons[] = {"&Quitter", "Carré &Magique", "Chausse &Trappe", "Tirs &Croisés"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Command1", i)), boutons[i]);
  EXPECT_EQ(Find(fenetre, "Command1(2)")->geometry(), QRect(7, 154, 71, 78));
  EXPECT_EQ(Find(fenetre, "Text1(2)")->geometry(), QRect(91, 245, 463, 78));
}

TEST_F(Kovar, RulesTextsAreExact) {
  const std::size_t longueurs[] = {1044, 687, 651};
  for (int i = 0; i < 3; ++i) {
    const std::string regle = RegleDuJeu(i);
    EXPECT_EQ(LongueurTexte(regle), longueurs[i]);
    QString affiche = QString::fromStdString(regle).replace("\r\n", "\n");
    EXPECT_EQ(testui::Caption(fenetre, ui::Indexed("Text1", i)), affiche.toStdString());
  }
  EXPECT_EQ(RegleDuJeu(1).substr(0, 20), " Le programme choisi");
  EXPECT_NE(RegleDuJeu(0).find("\r\n" + std::string(87, ' ') + "( Soustraction   - \r\n"),
            std::string::npos);
}

TEST_F(Kovar, FocusStartsOnQuitterAndTabGoesThroughButtonsThenRules) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  const char* ordre[] = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)",
                         "Text1(0)",    "Text1(1)",    "Text1(2)"};
  for (const char* nom : ordre) {
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), nom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST_F(Kovar, GameButtonShowsOneWindowAndBringsItBack) {
  testui::Click(fenetre, "Command1(1)");
  testui::Click(fenetre, "Command1(1)");
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(jeu.form()->isOpen());
}

TEST_F(Kovar, AWindowThatCannotLoadIsReportedAndTheMenuStaysUsable) {
  testui::Click(fenetre, "Command1(2)");
  QMessageBox* message = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (message = fenetre->findChild<QMessageBox*>()) != nullptr; }));
  EXPECT_NE(message->text().indexOf("« Chausse Trappe » ne peut pas s'ouvrir"), -1);
  EXPECT_NE(message->text().indexOf("fichier introuvable"), -1);
  message->accept();
  testui::Click(fenetre, "Command1(1)");
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(Kovar, EscapeEndsTheProgramWithOtherWindowsOpen) {
  testui::Click(fenetre, "Command1(1)");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  QTest::keyClick(fenetre, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !Ouvert(menu) && !Ouvert(jeu); }));
}

TEST_F(Kovar, AltQEndsTheProgramWithOtherWindowsOpen) {
  testui::Click(fenetre, "Command1(1)");
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  QTest::keyClick(fenetre, Qt::Key_Q, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&] { return !Ouvert(menu) && !Ouvert(jeu); }));
}

}  // namespace
