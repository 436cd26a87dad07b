// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey on the desktop: the whole program in one process, headless, its
// events sent to Qt's widgets as a user's and assistive technology's are.
//   TOLVANE_MONKEY_SEED=<seed> TOLVANE_MONKEY_EVENTS=<count> tolvane_monkey
// A failure prints the seed and the event number; the same seed replays it,
// and TOLVANE_MONKEY_TRACE=1 lists the events on the way.

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimerEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Calculs.h"
#include "avis.h"
#include "kovar_main.h"
#include "singe.h"

namespace {

using singe::Touche;

QString Q(const std::string& texte) {
  return QString::fromStdString(texte);
}

// Implements the monkey's bench on Qt: every control is looked up by object name among the
// window's descendants, and every action goes through QTest events or the accessibility interface,
// as a user or assistive technology would. Failures the program reports are gathered in incident_
// until Incident reads them.
class Bureau : public singe::Banc {
 public:
  // lenteur_ is the pause in milliseconds that Regler takes before each settling. The reporter
  // appends rather than replaces, so several messages from one event all reach the next Incident
  // call.
  explicit Bureau(int lenteur) : lenteur_(lenteur) {
    ui::SetErrorReporter([this](const std::string& message) { incident_ += message; });
  }

  std::string Nom(QWidget* fenetre) override { return fenetre->objectName().toStdString(); }

  bool Existe(QWidget* f, const std::string& nom) override { return Trouver(f, nom) != nullptr; }

  std::string Texte(QWidget* f, const std::string& nom) override {
    QWidget* w = Trouver(f, nom);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* bouton = qobject_cast<QAbstractButton*>(w)) return bouton->text().toStdString();
    if (auto* ligne = qobject_cast<QLineEdit*>(w)) return ligne->text().toStdString();
    if (auto* zone = qobject_cast<QPlainTextEdit*>(w)) return zone->toPlainText().toStdString();
    return {};
  }

  // isHidden reads only the widget's own flag and ignores its ancestors. Singe::Visible checks
  // that the control exists before calling this, since Trouver gives null for an unknown name.
  bool Visible(QWidget* f, const std::string& nom) override { return !Trouver(f, nom)->isHidden(); }

  bool Coche(QWidget* f, const std::string& nom) override {
    auto* bouton = qobject_cast<QAbstractButton*>(Trouver(f, nom));
    return bouton && bouton->isChecked();
  }

  // The alpha byte is masked off so the colour compares with the 0xRRGGBB line colours. For
  // example, 0xFFFF8080 becomes 0xFF8080.
  std::uint32_t Fond(QWidget* f, const std::string& nom) override {
    return Trouver(f, nom)->palette().color(QPalette::Button).rgb() & 0xFFFFFFu;
  }

  // Qt keeps one state, which it shows.
  std::string Desaccord(QWidget*) override { return {}; }

  // Only top-level widgets named "kovar…" count, so Qt's own top-level helpers are not taken for
  // extra windows.
  int Montrees() override {
    int fenetres = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().startsWith("kovar")) ++fenetres;
    return fenetres;
  }

  std::string Incident() override { return std::exchange(incident_, {}); }

  // isVisibleTo(f) judges visibility relative to the window, so a button inside a hidden frame
  // counts as not visible even while the window itself is shown.
  std::vector<singe::Bouton> Boutons(QWidget* f) override {
    std::vector<singe::Bouton> boutons;
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      boutons.push_back({b->objectName().toStdString(), b->isVisibleTo(f)});
    return boutons;
  }

  std::vector<std::string> Boites(QWidget* f, bool zones) override {
    std::vector<std::string> boites;
    for (QLineEdit* ligne : f->findChildren<QLineEdit*>())
      if (ligne->isVisibleTo(f)) boites.push_back(ligne->objectName().toStdString());
    if (zones)
      for (QPlainTextEdit* zone : f->findChildren<QPlainTextEdit*>())
        if (zone->isVisibleTo(f)) boites.push_back(zone->objectName().toStdString());
    return boites;
  }

  // Clicks at the centre of the control's own rectangle. An unknown name throws an Infraction,
  // which fails the run.
  std::string Presser(QWidget* f, const std::string& nom, singe::Hasard&) override {
    QWidget* w = Trouver(f, nom);
    if (!w) throw singe::Infraction("pas de contrôle " + nom);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    return "cliqué";
  }

  // The way assistive technology presses or selects a control, hidden or not.
  std::string Atteindre(QWidget* f, const std::string& nom, singe::Hasard& hasard) override {
    // A control with no action interface draws nothing from hasard. The number of draws therefore
    // depends only on the widget tree, and a replay with the same seed stays in step.
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(Trouver(f, nom));
    QAccessibleActionInterface* actions = acces ? acces->actionInterface() : nullptr;
    const QStringList noms = actions ? actions->actionNames() : QStringList();
    if (noms.isEmpty()) return "sans action";
    const QString action = noms[hasard.Tirer(static_cast<int>(noms.size()))];
    actions->doAction(action);
    return "action « " + action.toStdString() + " »";
  }

  // This table follows the order of Touche. Both Entree and EntreePave use Key_Enter/Key_Return
  // respectively, and TabArriere is Backtab sent with Shift.
  void Appuyer(QWidget* f, Touche touche) override {
    static const Qt::Key touches[] = {
        Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,  Qt::Key_Backtab,
        Qt::Key_Escape, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Home,   Qt::Key_Delete, Qt::Key_F2};
    QTest::keyClick(Focalise(f), touches[static_cast<int>(touche)],
                    touche == Touche::TabArriere ? Qt::ShiftModifier : Qt::NoModifier);
  }

  // The letter is expected in lower case. For example, 'v' gives Qt::Key_A + 21 = Qt::Key_V, sent
  // with Alt.
  void ToucheAcces(QWidget* f, char lettre) override {
    QTest::keyClick(Focalise(f), static_cast<Qt::Key>(Qt::Key_A + (lettre - 'a')), Qt::AltModifier);
  }

  void Taper(QWidget* f, const std::string& nom, const std::string& texte,
             bool parDessus) override {
    QWidget* boite = Trouver(f, nom);
    boite->setFocus();
    // Ctrl+A selects the box's whole text, so the typed characters replace it.
    if (parDessus) QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    // Key by key; a character beyond ASCII comes as text with no key of its own.
    for (const QChar c : Q(texte)) {
      if (c.unicode() < 128)
        QTest::keyClick(boite, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // close() goes through the window's close event, as its close box would.
  void Fermer(QWidget* f) override { f->close(); }

  // The desktop has no page controls. The empty result is recorded as "rien".
  std::string Page(QWidget*, singe::Hasard&) override { return {}; }

  // A button pressed by its access key, or by assistive technology, clicks
  // 100 ms later, whenever the event loop next runs after that: how many
  // events came between depended on the machine's load. Every such click is
  // delivered now, so that the seed alone fixes the run.
  void Regler() override {
    // Each pass first delivers posted events and pending deleteLater destructions. It then looks
    // for a button timer of 100 ms, delivers its tick at once, and starts over. The loop ends only
    // when a whole pass finds no such timer.
    if (lenteur_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(lenteur_));
    for (bool encore = true; encore;) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      encore = false;
      for (QWidget* haut : QApplication::topLevelWidgets())
        for (QAbstractButton* bouton : haut->findChildren<QAbstractButton*>()) {
          QPointer<QAbstractButton> garde(bouton);
          for (const auto& minuterie :
               QAbstractEventDispatcher::instance()->registeredTimers(bouton)) {
            // Only the 100 ms timers are delivered early; other timers keep their own pace.
            if (minuterie.interval != 100) continue;
            QTimerEvent evenement(minuterie.timerId);
            QCoreApplication::sendEvent(bouton, &evenement);
            encore = true;
            // One click may open, close or delete widgets, so the lists being walked are dropped
            // and rebuilt on the next pass.
            break;
          }
          if (encore) break;
        }
    }
  }

 private:
  // Returns the first descendant with that object name, at any depth, or null.
  static QWidget* Trouver(QWidget* f, const std::string& nom) {
    return f->findChild<QWidget*>(Q(nom));
  }

  // Keys go to the focused control when it is visible, and otherwise to the window itself.
  static QWidget* Focalise(QWidget* fenetre) {
    fenetre->activateWindow();
    QWidget* focus = fenetre->focusWidget();
    return focus && focus->isVisible() ? focus : fenetre;
  }

  int lenteur_;
  std::string incident_;
};

// An unset or empty variable gives the default. Text that is not a number reads as 0.
std::uint64_t Nombre(const char* variable, std::uint64_t defaut) {
  const char* valeur = std::getenv(variable);
  return valeur && *valeur ? std::strtoull(valeur, nullptr, 10) : defaut;
}

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps any platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testui::TaireAvis();
  // Without a seed the clock's tick count is used. The printed seed still lets the run be
  // replayed.
  const std::uint64_t graine = Nombre(
      "TOLVANE_MONKEY_SEED",
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t evenements = Nombre("TOLVANE_MONKEY_EVENTS", 3000);
  // TOLVANE_MONKEY_TRACE=1 lists every event, to follow a replay.
  const bool trace = Nombre("TOLVANE_MONKEY_TRACE", 0) != 0;
  // TOLVANE_MONKEY_SLOW=<ms> waits that long after each event, as a loaded
  // machine may: the run must not change.
  const int lenteur = static_cast<int>(Nombre("TOLVANE_MONKEY_SLOW", 0));

  ui::Application application(argc, argv);
  Programme programme;
  Demarrer(programme.menu);
  // The same seed drives both the program's draws and the monkey's, so one number fixes the whole
  // run.
  AmorcerHasard(graine);
  Bureau bureau(lenteur);
  singe::Singe singe(programme, bureau, graine);

  const auto debut = std::chrono::steady_clock::now();
  for (std::uint64_t n = 1; n <= evenements; ++n) {
    try {
      singe.Evenement();
      if (trace) std::fprintf(stderr, "%s\n", singe::LigneDeTrace(n, singe).c_str());
      if (n % 50000 == 0)
        std::printf("%llu événements\n", static_cast<unsigned long long>(n)), std::fflush(stdout);
    } catch (const std::exception& echec) {
      // The replay command stops at the failing event n, so the replay ends at the same failure.
      const std::string rejouer = "TOLVANE_MONKEY_SEED=" + std::to_string(graine) +
                                  " TOLVANE_MONKEY_EVENTS=" + std::to_string(n) + " " + argv[0];
      std::fprintf(stderr, "%s\n",
                   singe::RapportDEchec(n, graine, singe, echec.what(), rejouer).c_str());
      return 1;
    }
  }
  // The rate divides by the elapsed time measured with the steady clock, which is unaffected by
  // changes to the system clock.
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("graine %llu : %llu événements en %.1f s (%.0f par seconde), aucun échec\n",
              static_cast<unsigned long long>(graine), static_cast<unsigned long long>(evenements),
              secondes, evenements / secondes);
  return 0;
}
