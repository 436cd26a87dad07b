// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end (the page's elements through emscripten).
// Windows on the page: a dialog with its title bar, close box, client area
// and live region; the keyboard inside it; alerts, later work, the end.

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arrays.h"
#include "detail/captions.h"
#include "detail/options.h"
#include "detail/running.h"
#include "element.h"
#include "forms.h"

using emscripten::val;

namespace ui {

using namespace web;

namespace {

void Attribute(val node, const std::string& name, const std::string& value) {
  node.call<void>("setAttribute", name, value);
}

// The stops Tab goes through: the window's order, then the rest in creation
// order; an option group is one stop, its selected member or else the first.
std::vector<Element*> Stops(Element* window) {
  std::vector<Element*> order = window->tabOrder;
  for (const auto& control : window->controls)
    if (std::find(order.begin(), order.end(), control.get()) == order.end())
      order.push_back(control.get());
  std::vector<Element*> stops;
  std::vector<const Element*> groups;
  for (Element* e : order) {
    if (e->kind == Kind::Label || e->kind == Kind::Frame || !VisibleInWindow(e)) continue;
    if (e->kind != Kind::Option) {
      stops.push_back(e);
      continue;
    }
    if (std::find(groups.begin(), groups.end(), e->parent) != groups.end()) continue;
    groups.push_back(e->parent);
    Element* stop = e;
    for (Element* other : order)
      if (other->kind == Kind::Option && other->parent == e->parent && other->checked &&
          VisibleInWindow(other))
        stop = other;
    stops.push_back(stop);
  }
  return stops;
}

Element* Focused() {
  val active = Document()["activeElement"];
  if (active.isNull() || active.isUndefined()) return nullptr;
  val tid = active["dataset"]["tid"];
  return tid.isUndefined() ? nullptr : Find(std::stoi(tid.as<std::string>()));
}

// The close box, which a window manager would offer on the desktop: in a page
// it is the window's last stop, so no window holds the keyboard.
val CloseBox(Element* window) {
  return window->node.call<val>("querySelector", std::string("[data-close]"));
}

bool Tab(Element* window, bool back) {
  std::vector<val> targets;
  const std::vector<Element*> stops = Stops(window);
  for (Element* e : stops) targets.push_back(e->focusable);
  targets.push_back(CloseBox(window));
  Element* focused = Focused();
  auto at = std::find_if(stops.begin(), stops.end(), [focused](Element* e) {
    return e == focused || (focused && focused->kind == Kind::Option && e->kind == Kind::Option &&
                            e->parent == focused->parent);
  });
  std::size_t here =
      at != stops.end() ? static_cast<std::size_t>(at - stops.begin()) : targets.size();
  if (targets.back().strictlyEquals(Document()["activeElement"])) here = targets.size() - 1;
  std::size_t index = 0;
  if (here < targets.size())
    index = back ? (here + targets.size() - 1) % targets.size() : (here + 1) % targets.size();
  else if (back)
    index = targets.size() - 1;
  targets[index].call<void>("focus");
  return true;
}

// Where the keyboard starts in a window it comes to: the control the window
// named first, else its first stop.
void FocusStart(Element* window) {
  const std::vector<Element*> stops = Stops(window);
  Element* start = window->tabOrder.empty() ? nullptr : window->tabOrder.front();
  if (start &&
      (!VisibleInWindow(start) || start->kind == Kind::Label || start->kind == Kind::Frame))
    start = nullptr;
  if (!start && !stops.empty()) start = stops.front();
  if (start)
    start->focusable.call<void>("focus");
  else
    CloseBox(window).call<void>("focus");
}

// Alt and a letter: the visible button or option whose caption marks it.
bool AccessKeyPressed(Element* window, char key) {
  for (const auto& control : window->controls) {
    Element* e = control.get();
    if ((e->kind != Kind::Button && e->kind != Kind::Option) ||
        detail::AccessKey(e->caption) != key || !VisibleInWindow(e))
      continue;
    e->focusable.call<void>("focus");
    if (e->kind == Kind::Button)
      detail::RunHandler(e, e->click);
    else
      detail::Chosen(e);
    return true;
  }
  return false;
}

void Centre(Element* window) {
  val::global("tolvanePage").call<void>("place", window->node);
}

// The arrows, Space and Enter go to the grid of the focused cell, or to every
// grid of the window when nothing has the focus.
bool GridKeyPressed(Element* window, const std::string& key, bool repeat) {
  static const std::pair<const char*, detail::GridKey> keys[] = {
      {"ArrowLeft", detail::GridKey::Left}, {"ArrowRight", detail::GridKey::Right},
      {"ArrowUp", detail::GridKey::Up},     {"ArrowDown", detail::GridKey::Down},
      {" ", detail::GridKey::Press},        {"Enter", detail::GridKey::Press}};
  const auto known = std::find_if(std::begin(keys), std::end(keys),
                                  [&key](const auto& k) { return key == k.first; });
  if (known == std::end(keys)) return false;
  Element* focused = Focused();
  const detail::Stroke stroke = repeat ? detail::Stroke::Repeat : detail::Stroke::Down;
  bool handled = false;
  for (const auto& grid : window->grids)
    if (focused ? grid->holds(focused) : true)
      handled = grid->key(known->second, stroke, focused) || handled;
  return handled;
}

bool Handle(Element* e, const std::string& type, const std::string& key, bool alt, bool shift,
            bool repeat) {
  if (type == "focus") {
    // The grid's cursor follows the focus, by the arrows, Tab or a click.
    if (e->window)
      for (const auto& grid : e->window->grids) grid->focusIn(e);
    return false;
  }
  if (type == "close") {
    if (e->onClose) e->onClose();
    return true;
  }
  if (type == "activate" && e->kind == Kind::Window) {
    FocusStart(e);
    return true;
  }
  if (type == "click" && e->kind == Kind::Button) {
    detail::RunHandler(e, e->click);
    return true;
  }
  if ((type == "click" || type == "change") && e->kind == Kind::Option) {
    // The change that follows the click which selected it runs nothing more.
    if (type == "click" || !e->checked) detail::Chosen(e);
    // The browser has already moved the group's selection, even onto a
    // hidden member, which holds none: the group shows what the program holds.
    for (const auto& other : e->window->controls)
      if (other->kind == Kind::Option && other->parent == e->parent)
        other->focusable.set("checked", other->checked);
    return true;
  }
  if (type == "key" && e->kind == Kind::Window) {
    if (key == "Tab" && !alt) return Tab(e, shift);
    if (!alt && !shift && GridKeyPressed(e, key, repeat)) return true;
    if (key == "F2" && !alt && e->state) {
      detail::RunHandler(e, [e] { e->telling.add(e->state()); });
      return true;
    }
    if (key == "Escape" && !alt && e->cancel && VisibleInWindow(e->cancel)) {
      detail::RunHandler(e->cancel, e->cancel->click);
      return true;
    }
    // A window without a cancel button closes with Escape, as a dialog of the
    // page does; Alt+F4 closes any window, as the window manager does.
    if ((key == "Escape" && !alt && !e->cancel) || (key == "F4" && alt && !shift)) {
      if (e->onClose) e->onClose();
      return true;
    }
    if (alt && key.size() == 1)
      return AccessKeyPressed(e,
                              static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
  }
  return false;
}

}  // namespace

namespace web {

// The page's events, told by page.js: which element, what happened. What the
// handlers had told is said once they have all returned.
bool Event(int id, const std::string& type, const std::string& key, bool alt, bool shift,
           bool repeat) {
  Element* e = Find(id);
  if (!e) return false;
  const bool handled = Handle(e, type, key, alt, shift, repeat);
  if (!detail::InHandler()) TellWaiting();
  return handled;
}

}  // namespace web

Form::Form(const std::string& name, const std::string& caption, int clientWidth, int clientHeight) {
  auto* window = new Element;
  window->kind = Kind::Window;
  window->window = window;
  window->caption = caption;
  val node = Create("div");
  window->node = node;
  Register(window);
  node["classList"].call<void>("add", std::string("tv-window"));
  node["dataset"].set("name", name);
  Attribute(node, "role", "dialog");
  Attribute(node, "aria-label", caption);
  val title = Create("div");
  title["classList"].call<void>("add", std::string("tv-title"));
  val text = Create("span");
  text.set("textContent", caption);
  title.call<void>("appendChild", text);
  val close = Create("button");
  close.set("type", std::string("button"));
  close["dataset"].set("close", std::string());
  close["dataset"].set("tid", window->id);
  Attribute(close, "aria-label", "Fermer");
  close.set("textContent", std::string("\u00d7"));
  title.call<void>("appendChild", close);
  node.call<void>("appendChild", title);
  val client = Create("div");
  client["classList"].call<void>("add", std::string("tv-client"));
  client["dataset"].set("client", std::string());
  client["style"].set("width", Px(clientWidth));
  client["style"].set("height", Px(clientHeight));
  node.call<void>("appendChild", client);
  window->inside = client;
  window->live = Create("div");
  window->live["classList"].call<void>("add", std::string("tv-live"));
  Attribute(window->live, "role", "status");
  Attribute(window->live, "aria-live", "polite");
  // A status is atomic unless told otherwise, and a reader that honours it
  // reads every text the region still holds at each addition.
  Attribute(window->live, "aria-atomic", "false");
  node.call<void>("appendChild", window->live);
  node.set("hidden", true);
  // Inside the page's application, where screen readers leave the keys to it.
  val desk = Document().call<val>("getElementById", std::string("bureau"));
  (desk.isNull() ? Document()["body"] : desk).call<void>("appendChild", node);
  window->onClose = [this] {
    host_->node.set("hidden", true);
    val::global("tolvanePage").call<void>("closed", host_->node);
    if (closed_) closed_();
  };
  host_ = window;
}

Form::~Form() {
  for (const auto& control : host_->controls) Unregister(control.get());
  Unregister(host_);
  host_->node.call<void>("remove");
  delete host_;
}

void Form::show() {
  const bool first = host_->node["hidden"].as<bool>();
  host_->node.set("hidden", false);
  if (first) {
    Centre(host_);
    // What the window said while loading waits for its title to be said.
    emscripten_async_call(
        [](void* id) {
          // Its title first: Orca 43 names a dialog the focus enters only now and then.
          if (Element* window = Find(static_cast<int>(reinterpret_cast<std::intptr_t>(id)))) {
            window->telling.addFirst(window->caption);
            window->telling.present();
          }
          TellWaiting();
        },
        reinterpret_cast<void*>(static_cast<std::intptr_t>(host_->id)), 300);
  }
  val::global("tolvanePage").call<void>("raise", host_->node);
  Element* focused = Focused();
  if (!focused || focused->window != host_) FocusStart(host_);
}

void Form::close() {
  if (host_->onClose) host_->onClose();
}

bool Form::isOpen() const {
  return !host_->node["hidden"].as<bool>();
}

void Form::tell(const std::string& text) {
  host_->telling.add(text);
  if (!detail::InHandler()) TellWaiting();
}

void Form::onStateKey(std::function<std::string()> state) {
  host_->state = std::move(state);
}

void Form::setTabOrder(const std::vector<const Control*>& order) {
  host_->tabOrder.clear();
  for (const Control* control : order) host_->tabOrder.push_back(control->widget());
}

void Form::setFocus(const Control& control) {
  host_->tabOrder.erase(
      std::remove(host_->tabOrder.begin(), host_->tabOrder.end(), control.widget()),
      host_->tabOrder.end());
  host_->tabOrder.insert(host_->tabOrder.begin(), control.widget());
  control.widget()->focusable.call<void>("focus");
}

namespace detail {

// A board is a grid of rows, which screen readers walk in their focus mode,
// leaving the arrows to the page; the rows take no room, so the cells keep
// their places.
void PlaceCell(Widget* cell, const std::string& place) {
  cell->cellPlace = place;
  cell->node["dataset"].set("cell", place);
  NameCell(cell);
  val in = cell->parent->inside;
  val grid = in.call<val>("querySelector", std::string(":scope > [role=grid]"));
  if (grid.isNull()) {
    grid = Create("div");
    grid.call<void>("setAttribute", std::string("role"), std::string("grid"));
    grid["classList"].call<void>("add", std::string("tv-board"));
    in.call<void>("insertBefore", grid, cell->node);
  }
  const int row = std::stoi(place.substr(1));
  while (grid["childElementCount"].as<int>() < row) {
    val line = Create("div");
    line.call<void>("setAttribute", std::string("role"), std::string("row"));
    line["classList"].call<void>("add", std::string("tv-board"));
    grid.call<void>("appendChild", line);
  }
  grid["children"][row - 1].call<void>("appendChild", cell->node);
}

void KeepGrid(std::unique_ptr<GridWalk> walk) {
  walk->window()->grids.push_back(std::move(walk));
}

bool Focusable(const Widget* control) {
  return VisibleInWindow(control);
}

void GiveFocus(Widget* control) {
  control->focusable.call<void>("focus");
}

// The walk tells cells only.
std::string AccessibleNameOf(const Widget* cell) {
  return CellName(cell->cellPlace, cell->cellSays, cell->caption);
}

void TellIn(Widget* control, const std::string& text) {
  control->window->telling.add(text);
}

void ShowBox(Widget*, const std::string& title, const std::string& message) {
  val::global("window").call<void>("alert", title + "\n\n" + message);
}

void Later(std::function<void()> work) {
  emscripten_async_call(
      [](void* argument) {
        std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(argument));
        (*work)();
      },
      new std::function<void()>(std::move(work)), 0);
}

}  // namespace detail

// In a page there is no program to end: every window closes and the page
// offers to open the menu again.
void EndProgram() {
  for (Element* window : Windows())
    if (!window->node["hidden"].as<bool>() && window->onClose) window->onClose();
  val::global("tolvanePage").call<void>("end");
}

}  // namespace ui
