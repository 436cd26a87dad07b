// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Control arrays: the name a member goes by.

#include "arrays.h"

namespace ui {

std::string Indexed(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

}  // namespace ui
