// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Control arrays, whatever the toolkit: the name a member goes by.

#include "arrays.h"

namespace ui {

std::string Indexed(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

}  // namespace ui
