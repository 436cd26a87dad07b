#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the window layer, whatever the toolkit: running a control's handler,
// nested or not, and telling a failure that escapes it.

#include <functional>
#include <string>

namespace ui::detail {

// Handlers nest (an option selected from code runs its Click at once). An
// exception must never unwind through the toolkit's own frames, so each handler
// catches what escapes it and keeps it pending; the code that selected the
// option throws it on once the toolkit has returned, and the outermost handler
// tells it, once.
struct Nesting {
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

// Runs `handler` (a visible control's): a failure that escapes the outermost
// one goes to the tests' reporter when one is installed, else to `showBox`
// with the French message. Then, outermost, runs `done`.
void RunNested(const std::function<void()>& handler,
               const std::function<void(const std::string& message)>& showBox,
               const std::function<void()>& done = {});
// Back from the toolkit inside a handler: a nested handler's failure goes on.
void ThrowPending();
bool InHandler();

}  // namespace ui::detail
