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

bool Tab(Element* window, bool back) {
  const std::vector<Element*> stops = Stops(window);
  if (stops.empty()) return true;
  Element* focused = Focused();
  auto at = std::find_if(stops.begin(), stops.end(), [focused](Element* e) {
    return e == focused || (focused && focused->kind == Kind::Option && e->kind == Kind::Option &&
                            e->parent == focused->parent);
  });
  std::size_t index = 0;
  if (at != stops.end()) {
    const std::size_t here = static_cast<std::size_t>(at - stops.begin());
    index = back ? (here + stops.size() - 1) % stops.size() : (here + 1) % stops.size();
  } else if (back) {
    index = stops.size() - 1;
  }
  stops[index]->focusable.call<void>("focus");
  return true;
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
  if (type == "click" && e->kind == Kind::Button) {
    detail::RunHandler(e, e->click);
    return true;
  }
  if ((type == "click" || type == "change") && e->kind == Kind::Option) {
    // The change that follows the click which selected it runs nothing more.
    if (type == "click" || !e->checked) detail::Chosen(e);
    return true;
  }
  if (type == "key" && e->kind == Kind::Window) {
    if (key == "Tab" && !alt) return Tab(e, shift);
    if (!alt && !shift && GridKeyPressed(e, key, repeat)) return true;
    if (key == "F2" && !alt && e->state) {
      detail::RunHandler(e, [e] { e->telling.add(e->state()); });
      return true;
    }
    if (key == "Escape" && e->cancel && VisibleInWindow(e->cancel)) {
      detail::RunHandler(e->cancel, e->cancel->click);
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
  node.call<void>("appendChild", window->live);
  node.set("hidden", true);
  Document()["body"].call<void>("appendChild", node);
  window->onClose = [this] {
    host_->node.set("hidden", true);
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
          if (Element* window = Find(static_cast<int>(reinterpret_cast<std::intptr_t>(id))))
            window->telling.present();
          TellWaiting();
        },
        reinterpret_cast<void*>(static_cast<std::intptr_t>(host_->id)), 300);
  }
  val::global("tolvanePage").call<void>("raise", host_->node);
  Element* focused = Focused();
  if (!focused || focused->window != host_) {
    const std::vector<Element*> stops = Stops(host_);
    Element* start = host_->tabOrder.empty() ? nullptr : host_->tabOrder.front();
    if (focused && focused->window == host_) start = focused;
    if (!start && !stops.empty()) start = stops.front();
    if (start) start->focusable.call<void>("focus");
  }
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

void PlaceCell(Widget* cell, const std::string& place) {
  cell->cellPlace = place;
  NameCell(cell);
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
