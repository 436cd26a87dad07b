// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Grids walked by the arrow keys: the cells' places and
// names, the cursor, and what is told where the focus cannot go.

#include <algorithm>
#include <memory>
#include <utility>

#include "arrays.h"
#include "controls.h"
#include "detail/backend.h"
#include "detail/captions.h"
#include "detail/grid.h"

namespace ui {

namespace detail {

std::string CellPlace(int index, int columns) {
  return std::string(1, static_cast<char>('A' + index % columns)) +
         std::to_string(index / columns + 1);
}

std::string CellName(const std::string& place, const std::string& says,
                     const std::string& caption) {
  return place + ", " + (says.empty() ? WithoutAmpersands(caption) : says);
}

GridWalk::GridWalk(std::vector<Widget*> cells, int columns)
    : cells_(std::move(cells)), columns_(columns) {}

bool GridWalk::holds(const Widget* control) const {
  return std::find(cells_.begin(), cells_.end(), control) != cells_.end();
}

Widget* GridWalk::window() const {
  return WindowOf(cells_.front());
}

void GridWalk::focusIn(const Widget* cell) {
  const auto at = std::find(cells_.begin(), cells_.end(), cell);
  if (at != cells_.end()) cursor_ = static_cast<int>(at - cells_.begin());
}

bool GridWalk::key(GridKey key, Stroke stroke, Widget* focused) {
  const int rows = static_cast<int>(cells_.size()) / columns_;
  int row = cursor_ / columns_, column = cursor_ % columns_;
  switch (key) {
    case GridKey::Left:
      --column;
      break;
    case GridKey::Right:
      ++column;
      break;
    case GridKey::Up:
      --row;
      break;
    case GridKey::Down:
      ++row;
      break;
    case GridKey::Press:
      // A press reaches only the cell the player is on.
      if (focused && focused == cells_[static_cast<std::size_t>(cursor_)]) return false;
      if (stroke == Stroke::Down) tellCursor();
      return true;
  }
  if (stroke == Stroke::Up) return true;
  // At the edge the cell is told again: the player hears that the way ends.
  if (row >= 0 && row < rows && column >= 0 && column < columns_) cursor_ = row * columns_ + column;
  Widget* cell = cells_[static_cast<std::size_t>(cursor_)];
  if (Focusable(cell) && cell != focused)
    GiveFocus(cell);
  else
    tellCursor();
  return true;
}

void GridWalk::tellCursor() {
  Widget* cell = cells_[static_cast<std::size_t>(cursor_)];
  TellIn(cell, AccessibleNameOf(cell));
}

}  // namespace detail

void ArrowGrid(const std::vector<Control*>& cells, int columns) {
  if (cells.empty() || columns <= 0) return;
  std::vector<Widget*> widgets;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    widgets.push_back(cells[i]->widget());
    detail::PlaceCell(widgets.back(), detail::CellPlace(static_cast<int>(i), columns));
  }
  detail::KeepGrid(std::make_unique<detail::GridWalk>(std::move(widgets), columns));
}

}  // namespace ui
