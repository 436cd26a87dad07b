#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer: windows and controls placed in twips (15 twips = 1 pixel
// at 96 DPI), control arrays whose events carry the index, option buttons
// grouped by frame, system colours by index. This is the only code that knows
// the toolkit; windows built on it stay plain C++.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ui {

// &H00BBGGRR for a fixed colour, &H800000nn for the system colour nn.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}
constexpr Colour SystemColour(int index) {
  return 0x80000000u | static_cast<Colour>(index);
}
constexpr Colour ScrollBars = SystemColour(0);
constexpr Colour Desktop = SystemColour(1);
constexpr Colour ActiveTitleBar = SystemColour(2);
constexpr Colour ActiveTitleBarText = SystemColour(9);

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
  QWidget* widget() const { return widget_; }

 protected:
  Control() = default;
  void attach(QWidget* widget, const std::string& name, Place place, Font font);
  QWidget* widget_ = nullptr;
};

// A window's client area or a frame: what controls are placed in.
class Container {
 public:
  QWidget* host() const { return host_; }

 protected:
  QWidget* host_ = nullptr;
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

struct OptionStyle {
  Font font;
  std::optional<Colour> backColor;
  std::optional<Colour> foreColor;
};

// An option button; the option buttons of one frame form a group.
// setValue(true) on a member not selected selects it, clears the others and
// runs its Click before returning; on the selected member, or a hidden one, it
// does nothing. setValue(false) clears it and runs nothing. A user's click runs
// Click, also on the member already selected; so does any other way of
// selecting it (keys, assistive technology), once.
class OptionButton : public Control {
 public:
  OptionButton(Container& in, const std::string& name, Place place, const std::string& caption,
               OptionStyle style = {});
  bool value() const;
  void setValue(bool value);
  Colour backColor() const;
  void setBackColor(Colour colour);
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
  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }

 private:
  std::vector<C> members_;
};

// The back colour given to the control shown by `widget`, for code that finds
// controls by name, as tests do; the button face when none was given.
Colour BackColorOf(const QWidget* widget);

// "Name(index)", the name a member of a control array goes by.
std::string Indexed(const std::string& name, int index);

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
  QWidget* window() const { return host_; }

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

// Closes every window at once and ends the event loop.
void EndProgram();

// Told, in French, which display could not be opened.
using NoDisplay = std::function<void(const std::string& problem)>;

// The toolkit's application: sets the default font and style, and tells the
// desktop the program's id and icon. One per run, before any window. When the
// session offers no display that opens, `noDisplay` is told why and the run
// ends with status 1.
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
