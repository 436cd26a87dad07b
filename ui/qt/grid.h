#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: the cells of a grid walked by the arrow keys keep
// their place in their accessible name.

class QWidget;

namespace ui::detail {

bool IsCell(const QWidget* widget);
// Names a cell by its place and what it holds: what the window said it holds,
// else its caption. Nothing for a widget outside a grid.
void NameCell(QWidget* cell);

}  // namespace ui::detail
