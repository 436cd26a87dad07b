// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end (the page's elements through emscripten).
// The browser back end's elements: made, found by the page's events, placed
// in twips, their captions, colours, and what their windows tell.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "detail/captions.h"
#include "detail/contrast.h"
#include "detail/running.h"
#include "element.h"

using emscripten::val;

namespace ui::web {

namespace {

// A function-local static, so the map is built on first use whatever order static objects start
// in; it maps each registered id to its element for Find.
std::unordered_map<int, Element*>& Registry() {
  static std::unordered_map<int, Element*> registry;
  return registry;
}

using detail::Rgb8;

// The desktop's default palette (Qt's Fusion): what the system colours are there.
Rgb8 ToRgb(Colour colour) {
  // With the high bit clear the value is a fixed colour; with it set, the low byte picks a system
  // colour, and any index but 0, 2 or 9 gets the button face.
  if ((colour & 0x80000000u) == 0) return detail::FixedRgb(colour);
  switch (colour & 0xFF) {
    case 0:  // scroll bars: Dark
      return {0x9f, 0x9f, 0x9f};
    case 2:  // active title bar: Highlight
      return {0x30, 0x8c, 0xc6};
    case 9:  // its text: HighlightedText
      return {0xff, 0xff, 0xff};
    default:  // desktop, button face and the rest: Button
      return {0xef, 0xef, 0xef};
  }
}

// Formats lowercase "#rrggbb", e.g. {0x30, 0x8c, 0xc6} gives "#308cc6"; sixteen bytes hold the
// seven characters and the terminator.
std::string Css(Rgb8 c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

// Windows in registration order; TellWaiting walks it, and Windows() hands out a copy, so callers
// iterate a snapshot.
std::vector<Element*> everyWindow;

}  // namespace

val Document() {
  return val::global("document");
}

val Create(const std::string& tag) {
  return Document().call<val>("createElement", tag);
}

void Register(Element* element) {
  // Ids start at 1 and the counter only grows, so no id is reused and the default 0 never finds an
  // element; the node must already be set, since its data-tid carries the id back through Event
  // and Find.
  static int next = 0;
  element->id = ++next;
  Registry()[element->id] = element;
  element->node["dataset"].set("tid", element->id);
  if (element->kind == Kind::Window) everyWindow.push_back(element);
}

// Only forgets the element: the window still owns and frees it, and erasing an absent one does
// nothing.
void Unregister(Element* element) {
  Registry().erase(element->id);
  std::erase(everyWindow, element);
}

Element* Find(int id) {
  const auto found = Registry().find(id);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<Element*> Windows() {
  return everyWindow;
}

// lround rounds halves away from zero: 1440 twips give "96px", 22 give "1px", 23 give "2px".
std::string Px(int twips) {
  return std::to_string(std::lround(twips / 15.0)) + "px";
}

// `in` must have its window and `inside` set; the window takes ownership before Register, and the
// control starts as its own focus target.
Element* NewControl(Element* in, Kind kind, val node, const std::string& name, Place place,
                    Font font) {
  auto owned = std::make_unique<Element>();
  Element* element = owned.get();
  element->kind = kind;
  element->node = node;
  element->focusable = node;
  element->parent = in;
  element->window = in->window;
  in->window->controls.push_back(std::move(owned));
  Register(element);
  node["dataset"].set("name", name);
  node["classList"].call<void>("add", std::string("tv-control"));
  val style = node["style"];
  style.set("left", Px(place.left));
  style.set("top", Px(place.top));
  style.set("width", Px(place.width));
  style.set("height", Px(place.height));
  if (font.points > 0) style.set("fontSize", std::to_string(font.points) + "pt");
  if (font.bold) style.set("fontWeight", std::string("bold"));
  in->inside.call<void>("appendChild", node);
  return element;
}

// Clears the node first, so each call replaces the caption; the character at at-1 (the marker) is
// dropped, e.g. "&Save" with the key at 1 gives "", <u>S</u>, "ave".
void ShowCaption(val node, const std::string& caption) {
  node.set("textContent", std::string());
  const std::size_t at = detail::AccessKeyAt(caption);
  if (at == std::string::npos) {
    node.set("textContent", detail::WithoutAmpersands(caption));
    return;
  }
  node.call<void>("append", detail::WithoutAmpersands(caption.substr(0, at - 1)));
  val key = Create("u");
  key.set("textContent", caption.substr(at, 1));
  node.call<void>("append", key);
  node.call<void>("append", detail::WithoutAmpersands(caption.substr(at + 1)));
}

std::string Css(Colour colour) {
  return Css(ToRgb(colour));
}

// The fallback back colour only serves the contrast choice; backgroundColor is written only when a
// back colour was set, while the ink is always written, black unless ReadableInk picks the wanted
// colour or white.
void PaintColours(Element* element) {
  if (!element->back && !element->fore) return;
  if (element->kind == Kind::Button && !element->graphical) return;
  const Rgb8 back = ToRgb(element->back.value_or(SystemColour(15)));
  std::optional<Rgb8> wanted;
  if (element->fore) wanted = ToRgb(*element->fore);
  Rgb8 text{0, 0, 0};
  switch (detail::ReadableInk(back, wanted)) {
    case detail::Ink::Wanted:
      text = *wanted;
      break;
    case detail::Ink::White:
      text = {255, 255, 255};
      break;
    case detail::Ink::Black:
      break;
  }
  val style = element->node["style"];
  if (element->back) style.set("backgroundColor", Css(back));
  style.set("color", Css(text));
}

// Only message lines and telling controls speak, and only when Fresh accepts the caption against
// the last told text.
void Said(Element* control) {
  if (!control->messageLine && !control->tells) return;
  if (!detail::Fresh(control->told, control->caption)) return;
  std::function<std::string()> name;
  if (!control->messageLine)
    name = [control] {
      // The name is worked out when the text is told, not when it is queued: the set name, else
      // the caption of the control it is named after.
      if (!control->tellName.empty() || !control->namedAfter) return control->tellName;
      return detail::WithoutAmpersands(control->namedAfter->caption);
    };
  control->window->telling.add(control->caption, std::move(name));
  // Inside a handler the text waits; Event says it once every handler has returned.
  if (!detail::InHandler()) TellWaiting();
}

void TellWaiting() {
  // What one handler told goes to the polite region as one addition, a text a
  // line: the additions of one update reach screen readers in any order, and
  // each line's stop makes a pause between the texts.
  for (Element* window : everyWindow) {
    // A window not yet presented keeps its texts; show() presents it after its title.
    if (!window->telling.presented()) continue;
    const std::vector<std::string> texts = window->telling.take();
    if (texts.empty()) continue;
    std::string lines;
    for (const std::string& text : texts) {
      if (!lines.empty()) lines += '\n';
      lines += text;
      // Each line ends in a stop: "Ready" and "Go!" become "Ready.\nGo!".
      if (std::string(".!?:").find(text.back()) == std::string::npos) lines += '.';
    }
    val told = Create("div");
    told.set("textContent", lines);
    window->live.call<void>("appendChild", told);
    window->toldCount += static_cast<int>(texts.size());
    window->live["dataset"].set("told", window->toldCount);
    // The region keeps the newest 32 additions; older ones are removed first.
    while (window->live["childElementCount"].as<int>() > 32)
      window->live["firstElementChild"].call<void>("remove");
  }
}

}  // namespace ui::web

namespace ui {

bool HasUntold(const Widget* window) {
  return !window->window->telling.empty();
}

}  // namespace ui

namespace ui::detail {

// Walks parents up to the window, whose own hidden flag is not looked at; a null control counts as
// visible.
bool VisibleInWindow(const Widget* control) {
  for (; control && control->kind != web::Kind::Window; control = control->parent)
    if (control->hidden) return false;
  return true;
}

// Always set: a window points to itself and a control to its container's window.
Widget* WindowOf(Widget* control) {
  return control->window;
}

std::string TitleOf(const Widget* window) {
  return window->caption;
}

}  // namespace ui::detail
