#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// The run as a whole: the toolkit's application and the desktop's number
// format.

#include <functional>
#include <memory>
#include <string>

namespace ui {

// Told, in French, which display could not be opened.
using NoDisplay = std::function<void(const std::string& problem)>;

// The toolkit's application: sets the default font and style, has windows
// announced as windows to screen readers, and tells the desktop the program's
// id and icon. One per run, before any window. When the session offers no
// display that opens, `noDisplay` is told why and the run ends with status 1.
class Application {
 public:
  Application(int& argc, char** argv, NoDisplay noDisplay = {});
  ~Application();
  int exec();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The user's decimal and group separators, as the desktop's locale gives them.
struct NumberFormat {
  std::string decimalSeparator;
  std::string groupSeparator;
};
NumberFormat UserNumberFormat();

}  // namespace ui
