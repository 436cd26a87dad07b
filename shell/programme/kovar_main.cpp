// The start procedure and the program's windows and lasting engines.

#include "kovar_main.h"

#include <array>
#include <memory>

#include "Calculs.h"
#include "FichiersRepertoires.h"
#include "Nombres.h"
#include "kovar.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"

std::string RepertoireProgramme;

Programme::Programme()
    : carre([this] {
        if (!carreMagique) carreMagique.emplace();
        return std::make_unique<kovar1>(*carreMagique, RepertoireProgramme);
      }),
      trappe([this] {
        if (!jeuTrappe) jeuTrappe.emplace();
        return std::make_unique<kovar2>(*jeuTrappe);
      }),
      tirs([] { return std::make_unique<kovar3>(); }),
      menu([this] {
        return std::make_unique<kovar>(std::array<kovar::Ouverture, 3>{
            [this] { carre.show(); }, [this] { trappe.show(); }, [this] { tirs.show(); }});
      }) {}

void Demarrer(ui::FormSlot& menu) {
  RepertoireProgramme = CheminApplication();
  const ui::NumberFormat format = ui::UserNumberFormat();
  DefinirFormatUtilisateur({format.decimalSeparator, format.groupSeparator});
  AmorcerHasardDepuisHorloge();
  menu.show();
}
