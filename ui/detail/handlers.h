#pragma once

// Inside the window layer: running a control's handler, nested or not, and
// telling a failure that escapes it.

#include <QString>
#include <functional>

class QWidget;

namespace ui::detail {

// Handlers nest (an option selected from code runs its Click at once). An
// exception must never unwind through the toolkit's own frames, so each handler
// catches what escapes it and keeps it pending; the code that selected the
// option throws it on once the toolkit has returned, and the outermost handler
// tells it, once.
struct Nesting {
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

// An option's Click, kept on its widget like the rest of a control's state.
struct Handler {
  std::function<void()> run;
};

// A hidden control runs nothing, whatever sent the event.
void RunHandler(QWidget* widget, const std::function<void()>& handler);

// Back from the toolkit inside a handler: a nested handler's failure goes on.
void ThrowPending();

// A warning box over `owner` that never waits.
void ShowBox(QWidget* owner, const QString& title, const QString& message);

}  // namespace ui::detail
