#pragma once

#include <string>

#include "TirsCroises.h"
#include "ui.h"

class kovar3 : public ui::Form {
 public:
  kovar3() : ui::Form("kovar3", "Tirs Croisés", 5520, 4110) {}
};
