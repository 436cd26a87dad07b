#pragma once

#include <string>

#include "CarreMagique.h"
#include "ui.h"

class kovar1 : public ui::Form {
 public:
  kovar1(CarreMagique&, const std::string&) : ui::Form("kovar1", "Carré Magique", 6450, 4005) {}
};
