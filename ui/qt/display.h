#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The opening of the display: what the toolkit says while it opens one is held
// back, and a display that does not open ends the run with a French message
// instead of the toolkit's abort.

#include <string>

#include "application.h"

namespace ui {

// Lives while the toolkit's application is made; one at a time.
class DisplayWatch {
 public:
  explicit DisplayWatch(NoDisplay noDisplay);
  // The display is open: the toolkit's messages go their usual way again,
  // those held back first.
  void Opened();
  ~DisplayWatch();

  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

// Which display the session's variables name, in French, for when it could
// not be opened.
std::string UnopenedDisplay();

}  // namespace ui
