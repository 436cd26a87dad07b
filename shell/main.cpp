/*
 * Starts the program: it exits with 1 and a hint when no display is usable, and otherwise builds
 * one FormSlot per window and lets Demarrer show the menu. The CarreMagique and JeuTrappe engines
 * are optionals in main's frame, made on first opening and reused by every later window.
 */
#include <cstdio>
#include <memory>
#include <optional>

#include "CarreMagique.h"
#include "JeuTrappe.h"
#include "kovar.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"
#include "kovar_main.h"
#include "ui.h"

int main(int argc, char* argv[]) {
  if (const auto probleme = ui::Application::displayProblem()) {
    std::fprintf(stderr,
                 "tolvane : %s. Lancez-le dans une session graphique, ou sans écran sous "
                 "xvfb-run : xvfb-run %s\n",
                 probleme->c_str(), argv[0]);
    return 1;
  }
  ui::Application application(argc, argv);

  // The engines of two games live for the whole run, made on first use.
  std::optional<CarreMagique> carreMagique;
  std::optional<JeuTrappe> jeuTrappe;
  ui::FormSlot carre([&] {
    if (!carreMagique) carreMagique.emplace();
    return std::make_unique<kovar1>(*carreMagique, RepertoireProgramme);
  });
  ui::FormSlot trappe([&] {
    if (!jeuTrappe) jeuTrappe.emplace();
    return std::make_unique<kovar2>(*jeuTrappe);
  });
  ui::FormSlot tirs([] { return std::make_unique<kovar3>(); });
  // The menu's three callbacks only show slots captured by reference, which live in main's frame
  // until exec returns.
  ui::FormSlot menu([&] {
    return std::make_unique<kovar>(std::array<kovar::Ouverture, 3>{
        [&] { carre.show(); }, [&] { trappe.show(); }, [&] { tirs.show(); }});
  });

  Demarrer(menu);
  return application.exec();
}
