#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the desktop back end: running a widget's handler, and the box that
// tells a failure.

#include <QString>
#include <functional>

#include "detail/running.h"

class QWidget;

namespace ui::detail {

// An option's Click, kept on its widget like the rest of a control's state.
struct Handler {
  std::function<void()> run;
};

// A hidden control runs nothing, whatever sent the event.
void RunHandler(QWidget* widget, const std::function<void()>& handler);

// A warning box over `owner` that never waits.
void ShowBox(QWidget* owner, const QString& title, const QString& message);

}  // namespace ui::detail
