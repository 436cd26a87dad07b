// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: the whole program in one process, headless, driven by seeded
// random events (clicks on every control, hidden ones through the accessibility
// actions, keys, access keys, typed texts, windows closed and reopened), with
// the games' rules and what each window shows checked after every event.
//   TOLVANE_MONKEY_SEED=<seed> TOLVANE_MONKEY_EVENTS=<count> tolvane_monkey
// A failure prints the seed and the event number; the same seed replays it,
// and TOLVANE_MONKEY_TRACE=1 lists the events on the way.

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Calculs.h"
#include "Nombres.h"
#include "Operations.h"
#include "avis.h"
#include "jeux.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"
#include "kovar_main.h"
#include "testui.h"

namespace {

// A broken rule or a window that does not show what its engine holds.
class Infraction : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Exiger(bool vrai, const std::string& quoi) {
  if (!vrai) throw Infraction(quoi);
}

QWidget* Fenetre(const ui::FormSlot& slot) {
  return slot.form() && slot.form()->isOpen() ? slot.form()->window() : nullptr;
}

// The open window of one kind among the games', and its form.
template <class F>
std::pair<QWidget*, const F*> Ouverte(const Programme& programme) {
  for (const auto& slot : programme.jeux)
    if (const F* form = dynamic_cast<const F*>(slot->form()))
      if (QWidget* f = Fenetre(*slot)) return {f, form};
  return {nullptr, nullptr};
}

// The menu's access keys, "Quitter" first, then "Valider".
std::vector<Qt::Key> TouchesDAcces() {
  std::vector<Qt::Key> touches{Qt::Key_Q};
  for (const JeuDuProgramme& jeu : JeuxDuProgramme()) {
    const char lettre = jeu.bouton.at(jeu.bouton.find('&') + 1);
    touches.push_back(static_cast<Qt::Key>(Qt::Key_A + (lettre & ~0x20) - 'A'));
  }
  touches.push_back(Qt::Key_V);
  return touches;
}

// The window tests' helpers, each control checked to exist first.
template <class W = QWidget>
W* Controle(QWidget* fenetre, const std::string& nom) {
  W* w = testui::Find<W>(fenetre, nom);
  Exiger(w != nullptr, "pas de contrôle " + nom);
  return w;
}

std::string Texte(QWidget* fenetre, const std::string& nom) {
  Controle(fenetre, nom);
  return testui::Caption(fenetre, nom);
}

bool Visible(QWidget* fenetre, const std::string& nom) {
  Controle(fenetre, nom);
  return testui::Visible(fenetre, nom);
}

bool Coche(QWidget* fenetre, const std::string& nom) {
  Controle<QAbstractButton>(fenetre, nom);
  return testui::Checked(fenetre, nom);
}

// The side whose option button is selected, as the engines number them.
QuiJoue Selection(QWidget* fenetre, const std::string& tableau) {
  if (Coche(fenetre, tableau + "(0)")) return QuiJoue::Vous;
  if (Coche(fenetre, tableau + "(1)")) return QuiJoue::Moi;
  return QuiJoue::Personne;
}

std::string Cellule(int k) {
  return ui::Indexed("Command1", k);
}

// Pieces of what a player types into a number box.
const char* const kMorceaux[] = {"0", "1",  "2",  "3",   "4",   "5",    "6",      "7",
                                 "8", "9",  "12", "350", "816", "-",    "+",      ".",
                                 ",", "e",  "E",  "a",   "z",   "é",    "1e999",  "-1e999",
                                 " ", "&H", "&h", "&O",  "&o",  "FFFF", "177777", "&HFFFFFFFFF"};

class Singe {
 public:
  Singe(Programme& programme, std::uint64_t graine) : p_(programme), hasard_(graine) {}

  // What the last event was, for the report of a failure.
  const std::string& Decrire() const { return evenement_; }

  // One random event, then the checks.
  void Evenement() {
    evenement_.clear();
    Envoyer();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Verifier();
  }

 private:
  int Tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }
  bool Chance(int pourCent) { return Tirer(100) < pourCent; }

  std::vector<QWidget*> Ouvertes() {
    std::vector<QWidget*> fenetres;
    if (QWidget* f = Fenetre(p_.menu)) fenetres.push_back(f);
    for (const auto& slot : p_.jeux)
      if (QWidget* f = Fenetre(*slot)) fenetres.push_back(f);
    return fenetres;
  }

  void Envoyer() {
    const std::vector<QWidget*> fenetres = Ouvertes();
    // With every window closed the program would have ended: it starts again,
    // on the same engines.
    if (fenetres.empty() || (!Fenetre(p_.menu) && Chance(10))) {
      evenement_ = "le menu rouvert";
      p_.menu.show();
      return;
    }
    QWidget* fenetre = fenetres[static_cast<std::size_t>(Tirer(static_cast<int>(fenetres.size())))];
    evenement_ = fenetre->objectName().toStdString() + " : ";
    const int choix = Tirer(100);
    if (choix < 45)
      Cliquer(fenetre);
    else if (choix < 62)
      Touche(fenetre);
    else if (choix < 67)
      ToucheAcces(fenetre);
    else if (choix < 87)
      Taper(fenetre);
    else if (choix < 90)
      evenement_ += "fermée", fenetre->close();
    else if (QWidget* menu = Fenetre(p_.menu)) {
      // The menu's buttons while games are open; "Quitter" now and then.
      const std::string nom =
          ui::Indexed("Command1", Chance(5) ? 0 : 1 + Tirer(static_cast<int>(p_.jeux.size())));
      evenement_ = "kovar : clic sur " + nom;
      Controle(menu, nom);
      testui::Click(menu, nom);
    }
  }

  void Cliquer(QWidget* fenetre) {
    const QList<QAbstractButton*> boutons = fenetre->findChildren<QAbstractButton*>();
    if (boutons.isEmpty()) return;
    QAbstractButton* bouton = boutons[Tirer(static_cast<int>(boutons.size()))];
    evenement_ += bouton->objectName().toStdString();
    if (bouton->isVisibleTo(fenetre) && !Chance(10)) {
      evenement_ += " cliqué";
      Presser(bouton);
      return;
    }
    // The way assistive technology presses or selects a control, hidden or not.
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(bouton);
    QAccessibleActionInterface* actions = acces ? acces->actionInterface() : nullptr;
    if (!actions) return;
    const QStringList noms = actions->actionNames();
    if (noms.isEmpty()) return;
    const QString action = noms[Tirer(static_cast<int>(noms.size()))];
    evenement_ += " : action « " + action.toStdString() + " »";
    QPointer<QAbstractButton> garde(bouton);
    actions->doAction(action);
    // A press lands after a short delay; deliver it now, so that a replay
    // does not depend on the clock.
    if (garde && action == QAccessibleActionInterface::pressAction()) {
      for (const auto& minuterie : QAbstractEventDispatcher::instance()->registeredTimers(garde)) {
        if (minuterie.interval != 100) continue;
        QTimerEvent evenement(minuterie.timerId);
        QCoreApplication::sendEvent(garde, &evenement);
        break;
      }
    }
  }

  static void Presser(QAbstractButton* bouton) {
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  }

  static QWidget* Focalise(QWidget* fenetre) {
    fenetre->activateWindow();
    QWidget* focus = fenetre->focusWidget();
    return focus && focus->isVisible() ? focus : fenetre;
  }

  void Touche(QWidget* fenetre) {
    const Qt::Key touches[] = {Qt::Key_Space,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                               Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Up,    Qt::Key_Down,
                               Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Home,  Qt::Key_Delete};
    const Qt::Key touche = touches[Tirer(std::size(touches))];
    evenement_ += "touche " + QKeySequence(touche).toString().toStdString();
    QTest::keyClick(Focalise(fenetre), touche,
                    touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }

  void ToucheAcces(QWidget* fenetre) {
    static const std::vector<Qt::Key> touches = TouchesDAcces();
    const Qt::Key touche =
        touches[static_cast<std::size_t>(Tirer(static_cast<int>(touches.size())))];
    evenement_ += "Alt+" + QKeySequence(touche).toString().toStdString();
    QTest::keyClick(Focalise(fenetre), touche, Qt::AltModifier);
  }

  std::string TexteAuHasard() {
    std::string texte;
    if (Chance(2)) {
      // Very long: a number of thousands of digits, or of anything.
      const int longueur = 1000 + Tirer(4000);
      for (int i = 0; i < longueur; ++i) texte += Chance(90) ? char('0' + Tirer(10)) : 'x';
      return texte;
    }
    for (int n = 1 + Tirer(5); n > 0; --n) texte += kMorceaux[Tirer(std::size(kMorceaux))];
    return texte;
  }

  void Taper(QWidget* fenetre) {
    QList<QWidget*> boites;
    for (QLineEdit* ligne : fenetre->findChildren<QLineEdit*>()) boites.push_back(ligne);
    if (Chance(10))
      for (QPlainTextEdit* zone : fenetre->findChildren<QPlainTextEdit*>()) boites.push_back(zone);
    if (boites.isEmpty()) return;
    QWidget* boite = boites[Tirer(static_cast<int>(boites.size()))];
    if (!boite->isVisibleTo(fenetre)) return;
    boite->setFocus();
    if (Chance(70)) QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);  // typed over
    const std::string texte = TexteAuHasard();
    evenement_ += "« " + texte.substr(0, 40) + (texte.size() > 40 ? "… »" : " »") + " tapé dans " +
                  boite->objectName().toStdString();
    // Key by key; a character beyond ASCII comes as text with no key of its own.
    for (const QChar c : QString::fromStdString(texte)) {
      if (c.unicode() < 128)
        QTest::keyClick(boite, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // What each open window shows, against its engine and its game's rules.
  void Verifier() {
    int fenetres = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().startsWith("kovar")) ++fenetres;
    Exiger(fenetres == static_cast<int>(Ouvertes().size()), "une fenêtre de trop");
    VerifierCarre();
    VerifierTrappe();
    VerifierTirs();
  }

  void VerifierCarre() {
    const auto [f, fenetre] = Ouverte<kovar1>(p_);
    if (!f) {
      carre_ = {};
      return;
    }
    const CarreMagique& jeu = fenetre->Jeu();
    for (int k = 0; k < 25; ++k)
      Exiger(Texte(f, Cellule(k)) == TexteCourt(jeu.Grille(k / 5 + 1, k % 5 + 1)),
             "case " + std::to_string(k) + " du carré");
    // Each line taken is painted at both ends in the colour of its side.
    const QColor vous(255, 128, 128), moi(128, 255, 255);
    int prises = 0, peintes[2] = {0, 0};
    for (int k = 1; k <= 8; ++k) {
      const auto [a, b] = CarreMagique::CasesDeLigne(k);
      const QColor ca = Controle(f, Cellule(a))->palette().color(QPalette::Button);
      const QColor cb = Controle(f, Cellule(b))->palette().color(QPalette::Button);
      const bool prise = jeu.Lignes(k) == CarreMagique::kPrise;
      prises += prise;
      Exiger(ca == cb, "les deux bouts de la ligne " + std::to_string(k));
      Exiger(prise == (ca == vous || ca == moi), "la ligne " + std::to_string(k) + " peinte");
      if (prise) ++peintes[ca == vous ? 0 : 1];
    }
    Exiger(prises == jeu.LignesPrises() && jeu.LignesPrises() == jeu.Scores(1) + jeu.Scores(2) &&
               jeu.LignesPrises() <= 8,
           "lignes prises et scores");
    Exiger(peintes[0] == jeu.Scores(1) && peintes[1] == jeu.Scores(2), "lignes peintes et scores");
    const std::string message = Texte(f, "Label2");
    // A result shown is the one the scores give, and only once the game is over.
    bool resultatAffiche = false;
    for (const auto& [vous, moi] : {std::pair{5, 3}, {3, 5}, {4, 4}})
      resultatAffiche = resultatAffiche || message == CarreMagique::Resultat(vous, moi);
    if (resultatAffiche)
      Exiger(jeu.LignesPrises() == 8 && message == jeu.Resultat(), "le résultat annoncé");
    Exiger(Selection(f, "Option1") == jeu.Trait(), "le camp choisi est celui qui a le trait");
    for (int i = 0; i < 9; ++i)
      if (Coche(f, ui::Indexed("Option3", i)))
        Exiger(jeu.Chiffre() == i + 1, "le chiffre coché est celui du jeu");
    for (int i = 0; i < 4; ++i)
      if (Coche(f, ui::Indexed("Option2", i)))
        Exiger(jeu.Operation() == Signe(i + 1), "l'opération cochée est celle du jeu");
    // Once under way, a new number shows as soon as it is made; a start number
    // refused again during the game stays as typed, for the player to correct.
    if (carre_.fenetre == f && jeu.Etat() == 0 && jeu.Nombre() != carre_.nombre &&
        message != CarreMagique::kDepartInvalide) {
      const std::string affiche = Texte(f, "Text1");
      Exiger(affiche == TexteCourt(jeu.Nombre()) ||
                 (jeu.LignesPrises() == 8 && affiche == TexteCourt(-jeu.Nombre())),
             "le nombre affiché");
    }
    carre_ = {f, jeu.Nombre()};
  }

  void VerifierTrappe() {
    const auto [f, fenetre] = Ouverte<kovar2>(p_);
    if (!f) return;
    const JeuTrappe& jeu = fenetre->Jeu();
    Exiger(jeu.NombreCoups() <= 18, "au plus 18 coups comptés");
    Exiger(Selection(f, "Option3") == jeu.Trait(), "le camp choisi est celui qui a le trait");
    // The digit that reaches a secret ends the game before it counts as played.
    for (int d = 1; d <= 9 && jeu.Etape() == EtapeJeu; ++d)
      Exiger(Visible(f, ui::Indexed("Option1", d - 1)) == (jeu.Joueur().ChiffreJoue[d] == 0),
             "le chiffre " + std::to_string(d) + " offert tant qu'il n'est pas joué");
    // After the winning move the number from before it stays shown, as designed.
    if (jeu.Etape() == EtapeJeu)
      Exiger(Texte(f, "Label1") == TexteCourt(jeu.NombreCalcul()), "le nombre pour calcul");
    if (jeu.Joueur().Score != trappe_.vous || jeu.Programme().Score != trappe_.moi) {
      Exiger(jeu.Joueur().Score >= trappe_.vous && jeu.Programme().Score >= trappe_.moi,
             "les scores ne baissent pas");
      Exiger(Texte(f, "Label5(0)") == TexteCourt(jeu.Joueur().Score) &&
                 Texte(f, "Label5(1)") == TexteCourt(jeu.Programme().Score),
             "les scores affichés");
    }
    trappe_ = {jeu.Joueur().Score, jeu.Programme().Score};
  }

  void VerifierTirs() {
    const auto [f, fenetre] = Ouverte<kovar3>(p_);
    if (!f) {
      tirs_ = {};
      return;
    }
    const TirsCroises& jeu = fenetre->Jeu();
    Exiger(Selection(f, "Option1") == jeu.Trait(), "le camp choisi est celui qui a le trait");
    int reste = 0;
    for (int k = 0; k < 25; ++k) {
      const std::int16_t v = jeu.Grille(k / 5 + 1, k % 5 + 1);
      reste += v;
      Exiger(Visible(f, Cellule(k)) == (v != 0), "case " + std::to_string(k) + " montrée");
      if (v != 0) Exiger(Texte(f, Cellule(k)) == std::to_string(v), "chiffre de la case");
      if (tirs_.fenetre == f)
        Exiger(v == 0 || tirs_.prises[static_cast<std::size_t>(k)] == false,
               "une case prise revient");
      tirs_.prises[static_cast<std::size_t>(k)] = v == 0;
    }
    Exiger(Texte(f, "Label2(0)") == TexteCourt(jeu.ScoreVous()) &&
               Texte(f, "Label2(1)") == TexteCourt(jeu.ScoreMoi()),
           "les totaux affichés");
    // The totals are the sum of the cells taken: what is left plus them stays
    // what was dealt.
    const int donne = reste + jeu.ScoreVous() + jeu.ScoreMoi();
    if (tirs_.fenetre == f) Exiger(donne == tirs_.donne, "les totaux sont les cases prises");
    tirs_.fenetre = f;
    tirs_.donne = donne;
  }

  Programme& p_;
  std::mt19937_64 hasard_;
  struct {
    QWidget* fenetre = nullptr;
    double nombre = 0;
  } carre_;
  struct {
    int vous = 0, moi = 0;
  } trappe_;
  struct {
    QWidget* fenetre = nullptr;
    int donne = 0;
    std::array<bool, 25> prises{};
  } tirs_;
  std::string evenement_;
};

std::uint64_t Nombre(const char* variable, std::uint64_t defaut) {
  const char* valeur = std::getenv(variable);
  return valeur && *valeur ? std::strtoull(valeur, nullptr, 10) : defaut;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testui::TaireAvis();
  const std::uint64_t graine = Nombre(
      "TOLVANE_MONKEY_SEED",
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t evenements = Nombre("TOLVANE_MONKEY_EVENTS", 3000);

  ui::Application application(argc, argv);
  Programme programme;
  Demarrer(programme.menu);
  AmorcerHasard(graine);
  Singe singe(programme, graine);

  // TOLVANE_MONKEY_TRACE=1 lists every event, to follow a replay.
  const bool trace = Nombre("TOLVANE_MONKEY_TRACE", 0) != 0;
  const auto debut = std::chrono::steady_clock::now();
  for (std::uint64_t n = 1; n <= evenements; ++n) {
    try {
      singe.Evenement();
      if (trace)
        std::fprintf(stderr, "%llu %s\n", static_cast<unsigned long long>(n),
                     singe.Decrire().c_str());
      if (n % 50000 == 0)
        std::printf("%llu événements\n", static_cast<unsigned long long>(n)), std::fflush(stdout);
    } catch (const std::exception& echec) {
      std::fprintf(stderr,
                   "Échec à l'événement %llu de la graine %llu (%s) : %s\n"
                   "Pour le rejouer : TOLVANE_MONKEY_SEED=%llu TOLVANE_MONKEY_EVENTS=%llu %s\n",
                   static_cast<unsigned long long>(n), static_cast<unsigned long long>(graine),
                   singe.Decrire().c_str(), echec.what(), static_cast<unsigned long long>(graine),
                   static_cast<unsigned long long>(n), argv[0]);
      return 1;
    }
  }
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("graine %llu : %llu événements en %.1f s (%.0f par seconde), aucun échec\n",
              static_cast<unsigned long long>(graine), static_cast<unsigned long long>(evenements),
              secondes, evenements / secondes);
  return 0;
}
