/*
 * Sets the program folder and clock-seeded random sequence, then shows the main menu.
 */
#include "kovar_main.h"

#include "Calculs.h"
#include "FichiersRepertoires.h"
#include "ui.h"

std::string RepertoireProgramme;

void Demarrer(ui::FormSlot& menu) {
  RepertoireProgramme = CheminApplication();
  AmorcerHasardDepuisHorloge();
  menu.show();
}
