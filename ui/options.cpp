// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Option groups: a value set by the program, and what a
// user's choice runs. The group itself is the back end's.

#include "detail/options.h"
#include "detail/backend.h"
#include "detail/running.h"
#include "options.h"

namespace ui {

namespace detail {

void Chosen(Widget* option) {
  if (!VisibleInWindow(option)) {
    Clear(option);  // a hidden option holds no selection
    return;
  }
  if (Checked(option))
    RunHandler(option, ClickOf(option));
  else
    Select(option);
}

}  // namespace detail

bool OptionButton::value() const {
  return detail::Checked(widget_);
}

void OptionButton::setValue(bool value) {
  if (value == detail::Checked(widget_)) return;
  if (!value) {
    detail::Clear(widget_);
    return;
  }
  if (!visible()) return;  // a hidden option holds no selection
  detail::Select(widget_);
  detail::ThrowPending();  // what its Click threw goes on once the back end has returned
}

}  // namespace ui
