#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Running a control's handler,
// nested or not, and telling a failure that escapes it.

#include <functional>

#include "native.h"

namespace ui::detail {

// Handlers nest (an option selected from code runs its Click at once). An
// exception must never unwind through the back end's own frames, so each handler
// catches what escapes it and keeps it pending; the code that selected the
// option throws it on once the back end has returned, and the outermost handler
// tells it, once.
struct Nesting {
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

// Runs `control`'s handler; a hidden control runs nothing, whatever sent the
// event. A failure that escapes the outermost handler goes to the tests'
// reporter when one is installed, else to a box over the control's window.
void RunHandler(Widget* control, const std::function<void()>& handler);
// Back from the back end inside a handler: a nested handler's failure goes on.
void ThrowPending();
bool InHandler();

}  // namespace ui::detail
