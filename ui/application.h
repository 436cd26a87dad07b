#pragma once

// The run as a whole: the toolkit's application, whether a window can be
// shown at all, and the desktop's number format.

#include <memory>
#include <optional>
#include <string>

namespace ui {

// The toolkit's application: sets the default font and style, and has windows
// announced as windows to screen readers. One per run, before any window.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  int exec();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Why no window can be shown here, or nothing when one can. Asks nothing of
// the toolkit's application, so it may run before there is one.
std::optional<std::string> DisplayProblem();

// The user's decimal and group separators, as the desktop's locale gives them.
struct NumberFormat {
  std::string decimalSeparator;
  std::string groupSeparator;
};
NumberFormat UserNumberFormat();

}  // namespace ui
