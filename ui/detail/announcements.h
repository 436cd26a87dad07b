#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the window layer: what the controls tell the announcer of their
// window when the program changes their text.

class QWidget;

namespace ui::detail {

// A label's caption or a box's text was set by the program: a message line
// queues it to be told, a watched value is told once the handler is done.
void TextSet(QWidget* control);

}  // namespace ui::detail
