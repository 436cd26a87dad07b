#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// What a window has to tell
// screen readers beyond the focus, waiting to be told in order.

#include <functional>
#include <string>
#include <vector>

namespace ui::detail {

// One per window. Texts wait until the window has been presented (its title
// told first), then each back end says them its own way once the handler
// that set them is done.
class Telling {
 public:
  // A watched value is told after its name as `name` gives it when told,
  // which its label may only get later in the same handler.
  void add(std::string text, std::function<std::string()> name = {});
  void addFirst(std::string text);
  // False when the window had been presented already.
  bool present();
  bool presented() const { return presented_; }
  bool empty() const { return waiting_.empty(); }
  // What waits, in order, each with its name in front, white space folded;
  // blank texts go unsaid.
  std::vector<std::string> take();

 private:
  struct Waiting {
    std::string text;
    std::function<std::string()> name;
  };
  std::vector<Waiting> waiting_;
  bool presented_ = false;
};

// Whether a control's new text is to be told: not blank, and not the one told
// before, which `told` keeps.
bool Fresh(std::string& told, const std::string& text);

// Each run of white space one blank, none at either end, as the desktop's
// toolkit folds it (the no-break and other Unicode spaces included).
std::string Simplified(const std::string& text);

}  // namespace ui::detail
