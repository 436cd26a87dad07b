// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end (the page's elements through emscripten).
// The controls in the browser: native buttons, radio buttons and text boxes
// placed in twips, frames and labels, showing and hiding them.

#include <cctype>

#include "detail/captions.h"
#include "detail/running.h"
#include "element.h"
#include "options.h"

using emscripten::val;

namespace ui {

using namespace web;

// Left empty in the browser: each constructor below builds its element itself and registers it
// through NewControl.
void Control::attach(Widget*, const std::string&, Place, Font) {}

// On hiding, focus moves to focusAfter only if focus sits inside this control's node and that
// target is shown in its window; it moves before the node is hidden, while the focused element is
// still on show. A hidden option is unchecked through Clear, which runs no click handler.
void Control::setVisible(bool visible) {
  if (!visible) {
    val active = Document()["activeElement"];
    const bool focused = !active.isNull() && widget_->node.call<bool>("contains", active);
    if (focused && widget_->focusAfter && VisibleInWindow(widget_->focusAfter))
      widget_->focusAfter->focusable.call<void>("focus");
    // A hidden option holds neither the selection nor the way in.
    if (widget_->kind == Kind::Option) detail::Clear(widget_);
  }
  // The flag and the DOM attribute are set together; visible() reads only the flag.
  widget_->hidden = !visible;
  widget_->node.set("hidden", !visible);
}

bool Control::visible() const {
  return !widget_->hidden;
}

void Control::setAccessibleDescription(const std::string& description) {
  widget_->focusable.call<void>("setAttribute", std::string("aria-description"), description);
}

// For a cell, the text goes into cellSays and NameCell rebuilds the label from
// detail::AccessibleNameOf, so the cell's place is kept rather than overwritten.
void Control::setAccessibleName(const std::string& name) {
  // A cell keeps its place before what the window says of it.
  if (!widget_->cellPlace.empty()) {
    widget_->cellSays = name;
    NameCell(widget_);
    return;
  }
  widget_->focusable.call<void>("setAttribute", std::string("aria-label"), name);
}

void Control::setFocusAfterHiding(const Control& next) {
  widget_->focusAfter = next.widget();
}

// The id "tv" plus the widget id matches the one Label's constructor gives its node, so the
// reference resolves only when the target is a Label.
void Control::nameAfter(const Label& label) {
  widget_->namedAfter = label.widget();
  // aria-labelledby follows the label's caption as it changes.
  widget_->focusable.call<void>("setAttribute", std::string("aria-labelledby"),
                                "tv" + std::to_string(label.widget()->id));
}

// The current caption is recorded as told, the baseline that later changes are measured against.
void Control::tellChanges(const std::string& name) {
  widget_->tells = true;
  widget_->tellName = name;
  widget_->told = widget_->caption;
}

// Does nothing for widgets without a cell place. setCaption calls it so that a cell's name follows
// its caption.
void web::NameCell(Element* cell) {
  if (cell->cellPlace.empty()) return;
  cell->focusable.call<void>("setAttribute", std::string("aria-label"),
                             detail::AccessibleNameOf(cell));
}

// The aria-label carries the caption even when it is empty. Setting inside and host_ to this frame
// makes controls built with the frame as container its children, and gives its options their own
// radio group.
Frame::Frame(Container& in, const std::string& name, Place place, const std::string& caption) {
  val node = Create("div");
  node.call<void>("setAttribute", std::string("role"), std::string("group"));
  node.call<void>("setAttribute", std::string("aria-label"), caption);
  node["classList"].call<void>("add", std::string("tv-frame"));
  if (caption.empty()) node["classList"].call<void>("add", std::string("tv-untitled"));
  if (!caption.empty()) {
    val legend = Create("span");
    legend["classList"].call<void>("add", std::string("tv-legend"));
    ShowCaption(legend, caption);
    node.call<void>("appendChild", legend);
  }
  widget_ = NewControl(in.host(), Kind::Frame, node, name, place, {});
  widget_->caption = caption;
  widget_->inside = node;
  host_ = widget_;
}

// The type "button" stops the element acting as a form submit. A cancel style makes this the
// window's cancel button; a later one replaces an earlier one. The caption is set last, through
// setCaption, so the text, cell name and shortcut share one path.
CommandButton::CommandButton(Container& in, const std::string& name, Place place,
                             const std::string& caption, ButtonStyle style) {
  val node = Create("button");
  node.set("type", std::string("button"));
  node["classList"].call<void>("add", std::string("tv-button"));
  widget_ = NewControl(in.host(), Kind::Button, node, name, place, style.font);
  widget_->graphical = style.graphical;
  if (style.cancel) widget_->window->cancel = widget_;
  setCaption(caption);
}

void CommandButton::setCaption(const std::string& caption) {
  widget_->caption = caption;
  ShowCaption(widget_->node, caption);
  NameCell(widget_);
  // Only a nonzero access key sets the attribute, for example 's' gives "Alt+S". A later caption
  // without a key leaves the old attribute in place.
  if (const char key = detail::AccessKey(caption))
    widget_->node.call<void>("setAttribute", std::string("aria-keyshortcuts"),
                             std::string("Alt+") + static_cast<char>(std::toupper(key)));
}

void CommandButton::setBackColor(Colour colour) {
  widget_->back = colour;
  PaintColours(widget_);
}

// With no colour of its own, the system colour at index 15 is returned.
Colour CommandButton::backColor() const {
  return BackColorOf(widget_);
}

void CommandButton::onClick(std::function<void()> handler) {
  widget_->click = std::move(handler);
}

Label::Label(Container& in, const std::string& name, Place place, const std::string& caption,
             LabelStyle style) {
  val node = Create("div");
  node["classList"].call<void>("add", std::string("tv-label"));
  if (style.border) node["classList"].call<void>("add", std::string("tv-sunken"));
  widget_ = NewControl(in.host(), Kind::Label, node, name, place, style.font);
  // The id is set after NewControl because the number comes from the new widget; nameAfter depends
  // on this id.
  node.set("id", "tv" + std::to_string(widget_->id));
  widget_->autoSize = style.autoSize;
  if (style.autoSize) node["classList"].call<void>("add", std::string("tv-autosize"));
  setCaption(caption);
}

// The caption goes in as textContent, so it is not read as markup and no access key is drawn,
// unlike buttons. Only auto-sized labels are refitted.
void Label::setCaption(const std::string& caption) {
  widget_->caption = caption;
  widget_->node.set("textContent", caption);
  // The page sizes it to its caption, in either layout.
  if (widget_->autoSize) val::global("tolvanePage").call<void>("fitLabel", widget_->node);
  Said(widget_);
}

std::string Label::caption() const {
  return widget_->caption;
}

void Label::setMessageLine() {
  widget_->messageLine = true;
  widget_->told = widget_->caption;
}

TextBox::TextBox(Container& in, const std::string& name, Place place, const std::string& text,
                 TextBoxStyle style) {
  val node = Create(style.multiLine ? "textarea" : "input");
  if (style.multiLine) {
    node.set("wrap", std::string("off"));
    node.set("readOnly", false);
  } else {
    node.set("type", std::string("text"));
  }
  node.set("spellcheck", false);
  node["classList"].call<void>("add", std::string("tv-text"));
  widget_ = NewControl(in.host(), Kind::TextBox, node, name, place, style.font);
  setText(text);
}

// Each "\r\n" loses its '\r' for display, so "a\r\nb" shows as "a\nb", while caption keeps the
// text as given. A lone '\r' is left alone.
void TextBox::setText(const std::string& text) {
  std::string shown = text;
  for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;) shown.erase(at, 1);
  widget_->node.set("value", shown);
  widget_->caption = text;
  Said(widget_);
}

// The value is read back from the element, not from caption. In a textarea each '\n' gets a '\r'
// before it: "a\nb" becomes "a\r\nb". The step of 2 jumps past the inserted pair so the same '\n'
// is not found again.
std::string TextBox::text() const {
  std::string text = widget_->node["value"].as<std::string>();
  if (widget_->node["tagName"].as<std::string>() == "TEXTAREA")
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
      text.insert(at, 1, '\r');
  return text;
}

// The label wraps the radio and its text so that a click on the caption reaches the radio.
// Accessible attributes go on the radio through focusable, and its tid data attribute carries the
// widget id.
OptionButton::OptionButton(Container& in, const std::string& name, Place place,
                           const std::string& caption, OptionStyle style) {
  val node = Create("label");
  node["classList"].call<void>("add", std::string("tv-option"));
  val radio = Create("input");
  radio.set("type", std::string("radio"));
  val text = Create("span");
  ShowCaption(text, caption);
  node.call<void>("appendChild", radio);
  node.call<void>("appendChild", text);
  widget_ = NewControl(in.host(), Kind::Option, node, name, place, style.font);
  widget_->caption = caption;
  widget_->focusable = radio;
  radio["dataset"].set("tid", widget_->id);
  // The options of one container form a group, as the arrow keys know it.
  radio.set("name", "tv-group" + std::to_string(in.host()->id));
  if (const char key = detail::AccessKey(caption))
    radio.call<void>("setAttribute", std::string("aria-keyshortcuts"),
                     std::string("Alt+") + static_cast<char>(std::toupper(key)));
  widget_->back = style.backColor;
  widget_->fore = style.foreColor;
  PaintColours(widget_);
}

Colour OptionButton::backColor() const {
  return BackColorOf(widget_);
}

void OptionButton::setBackColor(Colour colour) {
  widget_->back = colour;
  PaintColours(widget_);
}

void OptionButton::onClick(std::function<void()> handler) {
  widget_->click = std::move(handler);
}

namespace detail {

// Reads the kept flag, not the element's checked state.
bool Checked(const Widget* option) {
  return option->checked;
}

// Every other option with the same parent in this window is cleared first. Then this one is
// checked and its click handler runs; Clear never runs one.
void Select(Widget* option) {
  for (const auto& other : option->window->controls)
    if (other->kind == Kind::Option && other->parent == option->parent && other.get() != option)
      Clear(other.get());
  option->checked = true;
  option->focusable.set("checked", true);
  RunHandler(option, option->click);
}

void Clear(Widget* option) {
  option->checked = false;
  option->focusable.set("checked", false);
}

std::function<void()> ClickOf(const Widget* option) {
  return option->click;
}

}  // namespace detail

// The shared fallback for buttons and options that have no back colour set.
Colour BackColorOf(const Widget* widget) {
  return widget->back.value_or(SystemColour(15));
}

}  // namespace ui
