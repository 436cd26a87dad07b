#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// Control arrays: members reached by their index, one handler for them all,
// and the turn passed within an option group.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class Control;

// The arrow keys move between `cells`, laid out row by row in rows of
// `columns`; Tab keeps its order. Each cell is named for screen readers by its
// place, column letter then row number, and what it holds ("B3, 7"). A hidden
// cell is told rather than focused, and cannot be pressed.
void ArrowGrid(const std::vector<Control*>& cells, int columns);

// Members reached by a 16-bit index; one handler serves them all and receives
// the index.
template <class C>
class ControlArray {
 public:
  C& add(C control) {
    members_.push_back(std::move(control));
    return members_.back();
  }
  C& operator[](int index) { return members_.at(static_cast<std::size_t>(index)); }
  const C& operator[](int index) const { return members_.at(static_cast<std::size_t>(index)); }
  // Passes the turn within an option group: clears every other member, then
  // selects this one, whose Click runs nested when it was not selected.
  void selectOnly(int index) {
    for (int i = 0; i < static_cast<int>(members_.size()); ++i)
      if (i != index) members_[static_cast<std::size_t>(i)].setValue(false);
    (*this)[index].setValue(true);
  }
  void onClick(std::function<void(std::int16_t)> handler) {
    for (std::size_t i = 0; i < members_.size(); ++i)
      members_[i].onClick([handler, i] { handler(static_cast<std::int16_t>(i)); });
  }
  void arrowKeys(int columns) {
    std::vector<Control*> cells;
    for (C& member : members_) cells.push_back(&member);
    ArrowGrid(cells, columns);
  }
  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }

 private:
  std::vector<C> members_;
};

// "Name(index)", the name a member of a control array goes by.
std::string Indexed(const std::string& name, int index);

}  // namespace ui
