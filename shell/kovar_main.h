#pragma once

#include <string>

namespace ui {
class FormSlot;
}

// The program folder with its trailing separator, set once by Demarrer.
extern std::string RepertoireProgramme;

// The start: the program folder, the random sequence, then the main menu.
void Demarrer(ui::FormSlot& menu);
