#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: what the controls tell the announcer of their
// window when the program changes their text.

class QString;
class QWidget;

namespace ui::detail {

// A label's caption or a box's text was set by the program: a message line's
// and a watched value's new text are queued, to be told in order once the
// handler is done.
void TextSet(QWidget* control);

// Gets the window of `control` ready to tell, before it is shown: what it
// tells then waits until the window is presented.
void PrepareTelling(QWidget* control);

// Queues `text` in the window of `control`, in order with the rest.
void Tell(QWidget* control, const QString& text);

}  // namespace ui::detail
