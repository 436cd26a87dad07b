#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// The few calls the shared sources make of the back end, which each back
// end supplies for its own widgets.

#include <functional>
#include <memory>
#include <string>

#include "native.h"

namespace ui::detail {

// Neither the control nor a frame around it is hidden.
bool VisibleInWindow(const Widget* control);
Widget* WindowOf(Widget* control);
std::string TitleOf(const Widget* window);
// A warning box over `window` that never waits: the window stays usable.
void ShowBox(Widget* window, const std::string& title, const std::string& message);
// Runs `work` once the back end is back in its loop, outside every handler.
void Later(std::function<void()> work);

// Option buttons: whether one is selected; selecting it, which clears the
// rest of its group and runs its Click; clearing it, which runs nothing.
bool Checked(const Widget* option);
void Select(Widget* option);
void Clear(Widget* option);
std::function<void()> ClickOf(const Widget* option);

// Grids: a cell keeps its place, in its accessible name for good; the window
// hands the walk its keys and the cells' focus. What the walk tells goes to
// the window of the cell it is on.
class GridWalk;
void PlaceCell(Widget* cell, const std::string& place);
void KeepGrid(std::unique_ptr<GridWalk> walk);
bool Focusable(const Widget* control);
void GiveFocus(Widget* control);
std::string AccessibleNameOf(const Widget* control);
void TellIn(Widget* control, const std::string& text);

}  // namespace ui::detail
