#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: colours turned into the toolkit's, text colours
// kept readable, and a control's colours put on its widget.

#include <QColor>
#include <QPalette>
#include <optional>

#include "colours.h"

class QWidget;

namespace ui::detail {

// System colours mapped onto the desktop's palette.
QColor ToQColor(Colour colour);

// The wanted text colour where it reads well on `back`, else black or white.
QColor Readable(const QColor& back, std::optional<QColor> wanted = std::nullopt);

// Puts the back and text colours kept on `widget` into its palette.
void Paint(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole textRole);

}  // namespace ui::detail
