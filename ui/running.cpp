// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Handlers: a hidden control runs none, how they nest,
// and how a failure that escapes one is kept until the back end has returned,
// then told once.

#include <exception>
#include <utility>

#include "detail/backend.h"
#include "detail/running.h"
#include "forms.h"

namespace ui {

namespace {

int handlerDepth = 0;
std::exception_ptr pending;
ErrorReporter errorReporter;

std::string Message(std::exception_ptr failure) {
  std::string what = "erreur inconnue";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  return "Cette action n'a pas pu aboutir : " + what +
         "\n\nLa partie reste dans l'état où elle était.";
}

}  // namespace

namespace detail {

Nesting::Nesting() {
  ++handlerDepth;
}

Nesting::~Nesting() {
  --handlerDepth;
}

void RunHandler(Widget* control, const std::function<void()>& handler) {
  if (!handler || !VisibleInWindow(control)) return;
  const bool outermost = handlerDepth == 0;
  {
    Nesting nesting;
    try {
      handler();
    } catch (...) {
      if (!pending) pending = std::current_exception();
    }
  }
  if (!outermost) return;
  if (pending) {
    const std::string message = Message(std::exchange(pending, nullptr));
    if (errorReporter)
      errorReporter(message);
    else
      ShowBox(WindowOf(control), TitleOf(WindowOf(control)), message);
  }
}

void ThrowPending() {
  if (pending) std::rethrow_exception(std::exchange(pending, nullptr));
}

bool InHandler() {
  return handlerDepth > 0;
}

}  // namespace detail

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  std::swap(reporter, errorReporter);
  return reporter;
}

void ShowError(Form& owner, const std::string& title, const std::string& message) {
  detail::ShowBox(owner.window(), title, message);
}

}  // namespace ui
