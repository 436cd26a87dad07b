#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// A grid's cells named by
// their place, and where the arrow keys take the player on it.

#include <string>
#include <vector>

#include "native.h"

namespace ui::detail {

// Column letter, then row number from 1: "B3" for index 7 in rows of 3.
std::string CellPlace(int index, int columns);
// Its place, then what the window said it holds, else its caption.
std::string CellName(const std::string& place, const std::string& says, const std::string& caption);

enum class GridKey { Left, Right, Up, Down, Press };
enum class Stroke { Down, Repeat, Up };

// Where the player is on the grid. It stays on a cell that was hidden under
// the focus, or reached by the arrows while hidden: the focus then stays off
// it, and the keys that reach the window go on from there.
class GridWalk {
 public:
  GridWalk(std::vector<Widget*> cells, int columns);
  const std::vector<Widget*>& cells() const { return cells_; }
  bool holds(const Widget* control) const;
  Widget* window() const;
  void focusIn(const Widget* cell);
  // `focused` is the cell with the focus, or null when nothing has it. False
  // when the key is left to the focused cell.
  bool key(GridKey key, Stroke stroke, Widget* focused);

 private:
  void tellCursor();

  std::vector<Widget*> cells_;
  int columns_;
  int cursor_ = 0;
};

}  // namespace ui::detail
