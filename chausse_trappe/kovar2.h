#pragma once

#include <string>

#include "JeuTrappe.h"
#include "ui.h"

class kovar2 : public ui::Form {
 public:
  explicit kovar2(JeuTrappe&) : ui::Form("kovar2", "Chausse Trappe", 6675, 2970) {}
};
