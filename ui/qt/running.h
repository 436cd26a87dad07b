#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the desktop back end: an option's Click kept on its widget, and the
// handlers that run on widgets.

#include <functional>

#include "detail/running.h"

namespace ui::detail {

// An option's Click, kept on its widget like the rest of a control's state.
struct Handler {
  std::function<void()> run;
};

}  // namespace ui::detail
