#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// Controls placed in twips in a window or a frame: the handle every control
// is, frames, push buttons, labels and text boxes.

#include <functional>
#include <string>

#include "colours.h"

#include "native.h"

namespace ui {

// Left, top, width, height in twips, from the container's top-left corner.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// Point size 0 keeps the window layer's default font (sans-serif, 8 points).
struct Font {
  double points = 0;
  bool bold = false;
};

class Container;
class Label;

// A handle on one control; copies refer to the same control. The control
// itself belongs to its window and dies with it.
class Control {
 public:
  void setVisible(bool visible);
  bool visible() const;
  // Read by screen readers only, never shown.
  void setAccessibleDescription(const std::string& description);
  void setAccessibleName(const std::string& name);
  // Where the focus goes when this control is hidden while it has it.
  void setFocusAfterHiding(const Control& next);
  // Named for screen readers after the label beside it, whose caption it
  // follows when that changes.
  void nameAfter(const Label& label);
  // Each text the program gives it (a score, a total) is told to screen
  // readers once the handler is done, in its place among the window's
  // messages, preceded by `name`, or when that is empty by the label it is
  // named after.
  void tellChanges(const std::string& name = {});
  Widget* widget() const { return widget_; }

 protected:
  Control() = default;
  void attach(Widget* widget, const std::string& name, Place place, Font font);
  Widget* widget_ = nullptr;
};

// A window's client area or a frame: what controls are placed in.
class Container {
 public:
  Widget* host() const { return host_; }

 protected:
  Widget* host_ = nullptr;
};

class Frame : public Control, public Container {
 public:
  Frame(Container& in, const std::string& name, Place place, const std::string& caption);
};

struct ButtonStyle {
  bool graphical = false;  // shows its BackColor
  Font font;
  bool cancel = false;  // the Escape key clicks it
};

// A push button. Captions that do not fit wrap at word boundaries; "&" marks
// the access key.
class CommandButton : public Control {
 public:
  CommandButton(Container& in, const std::string& name, Place place, const std::string& caption,
                ButtonStyle style = {});
  void setCaption(const std::string& caption);
  void setBackColor(Colour colour);
  Colour backColor() const;
  void onClick(std::function<void()> handler);
};

struct LabelStyle {
  bool border = false;
  // Grows or shrinks to its caption, wrapping where it would leave the window.
  bool autoSize = false;
  Font font;
};

class Label : public Control {
 public:
  Label(Container& in, const std::string& name, Place place, const std::string& caption,
        LabelStyle style = {});
  void setCaption(const std::string& caption);
  std::string caption() const;
  // The window's message line: each new caption is also told to screen
  // readers, in order, once the handler that set it is done (or the window
  // is presented), without moving the focus; a caption identical to the one
  // before is not told again.
  void setMessageLine();
};

struct TextBoxStyle {
  bool multiLine = false;  // both scroll bars, lines never wrap, CR LF line ends
  Font font;
};

class TextBox : public Control {
 public:
  TextBox(Container& in, const std::string& name, Place place, const std::string& text,
          TextBoxStyle style = {});
  void setText(const std::string& text);
  std::string text() const;
};

}  // namespace ui
