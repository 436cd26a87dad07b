#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end (the page's elements through emscripten).
// Inside the browser back end: what the layer keeps beside each element of
// the page, and the helpers its sources share.

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "controls.h"
#include "detail/backend.h"
#include "detail/grid.h"
#include "detail/telling.h"

namespace ui::web {

enum class Kind { Window, Frame, Button, Label, TextBox, Option };

struct Element {
  Kind kind = Kind::Label;
  int id = 0;  // data-tid, by which the page's events find it
  emscripten::val node = emscripten::val::undefined();    // its border box is the control
  emscripten::val inside = emscripten::val::undefined();  // where a container's controls go
  emscripten::val focusable = emscripten::val::undefined();
  Element* parent = nullptr;
  Element* window = nullptr;
  std::string caption;
  bool hidden = false;
  bool checked = false;  // an option's value, as the program sees it
  bool graphical = false;
  bool autoSize = false;
  std::optional<Colour> back, fore;
  std::function<void()> click;
  Element* focusAfter = nullptr;
  const Element* namedAfter = nullptr;
  bool messageLine = false;
  bool tells = false;  // tellChanges
  std::string tellName;
  std::string told;                 // the text last told
  std::string cellPlace, cellSays;  // a grid's cell: "B3", what the window said it holds
  // A window's own: its controls in creation order (it owns them), the tab
  // order, the cancel button, the live region, what waits to be told and the
  // grids the arrows walk.
  std::vector<std::unique_ptr<Element>> controls;
  std::vector<Element*> tabOrder;
  Element* cancel = nullptr;
  emscripten::val live = emscripten::val::undefined();
  detail::Telling telling;
  int toldCount = 0;  // how many texts the live region has been given
  std::function<void()> onClose;
  std::function<std::string()> state;  // what F2 tells
  std::vector<std::unique_ptr<detail::GridWalk>> grids;
};

emscripten::val Document();
emscripten::val Create(const std::string& tag);
// A new control of `in`'s window, placed in twips inside `in`.
Element* NewControl(Element* in, Kind kind, emscripten::val node, const std::string& name,
                    Place place, Font font);
void Register(Element* element);
void Unregister(Element* element);
Element* Find(int id);
std::vector<Element*> Windows();
// Twips to CSS pixels (15 twips to the pixel), rounded as the desktop does.
std::string Px(int twips);
// Puts a caption where "&" marks the access key (underlined).
void ShowCaption(emscripten::val node, const std::string& caption);
std::string Css(Colour colour);
void PaintColours(Element* element);
using detail::VisibleInWindow;
// Says the texts waiting in every window through its live region.
void TellWaiting();
void Said(Element* control);  // a label's caption or a box's text was set
// A cell's accessible name follows its place, caption and what the window said of it.
void NameCell(Element* cell);

}  // namespace ui::web
