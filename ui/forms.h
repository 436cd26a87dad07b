#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// Windows: a form and its controls' keyboard order, the slot that holds one
// window of a kind, and how a failure in a handler is told.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls.h"

#include "native.h"

namespace ui {

// A top-level window with a client area of the given size in twips, shown
// centred on the screen. Controls are built in the constructor (the design
// values); Form_Load runs once they are all there.
class Form : public Container {
 public:
  Form(const std::string& name, const std::string& caption, int clientWidth, int clientHeight);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  virtual void Form_Load() {}

  void show();   // visible, in front and active
  void close();  // as the close box does
  bool isOpen() const;
  // Keyboard order; controls that take no focus are passed over.
  void setTabOrder(const std::vector<const Control*>& order);
  void setFocus(const Control& control);
  Widget* window() const { return host_; }
  // Told to screen readers in order with the window's messages, never shown.
  void tell(const std::string& text);
  // The key F2 tells what `state` returns, the game as it stands, from
  // wherever the focus is.
  void onStateKey(std::function<std::string()> state);

 private:
  friend class FormSlot;
  std::function<void()> closed_;
};

// Holds at most one window of a kind for the whole run: show() loads it (its
// constructor, then Form_Load) when it is not open, else brings it to the
// front. Closing the window destroys it; the next show() loads a fresh one.
// An exception thrown while loading leaves no window and reaches the caller.
class FormSlot {
 public:
  using Factory = std::function<std::unique_ptr<Form>()>;
  explicit FormSlot(Factory factory);
  ~FormSlot();
  void show();
  Form* form() const { return form_.get(); }

 private:
  Factory factory_;
  std::unique_ptr<Form> form_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for deferred work that outlives it
};

// A short message box over `owner`; the owner stays usable once it is read.
void ShowError(Form& owner, const std::string& title, const std::string& message);

// A failure that escapes a handler is caught and told, and the window stays
// usable. By default a message box tells it over the window; tests install
// their own. Returns the previous one.
using ErrorReporter = std::function<void(const std::string& message)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Whether `window` still holds texts for screen readers, which wait until it
// has been presented and the handler that set them is done: tests wait on it.
bool HasUntold(const Widget* window);

// Closes every window at once and ends the event loop.
void EndProgram();

}  // namespace ui
