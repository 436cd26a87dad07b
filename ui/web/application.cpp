// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end (the page's elements through emscripten).
// The run in a page: the events the page hands over, the run that lives on
// after main, and the number format of the page's languages.

#include <emscripten.h>
#include <emscripten/bind.h>

#include "application.h"
#include "element.h"

using emscripten::val;

namespace ui {

namespace web {
bool Event(int id, const std::string& type, const std::string& key, bool alt, bool shift,
           bool repeat);
}

struct Application::Impl {};

Application::Application(int&, char**, NoDisplay) {}
Application::~Application() = default;

// The page goes on after main: its objects stay alive and the page's events
// call into them.
int Application::exec() {
  emscripten_exit_with_live_runtime();
  return 0;
}

NumberFormat UserNumberFormat() {
  // Intl.NumberFormat of the languages the page is asked in, first that it
  // knows: left to itself it would follow the browser's own interface
  // language. Asked for a number that shows both separators.
  val languages = val::global("navigator")["languages"];
  if (languages.isUndefined() || languages.isNull() || languages["length"].as<int>() == 0)
    languages = val::undefined();
  val parts =
      val::global("Intl")["NumberFormat"].new_(languages).call<val>("formatToParts", 12345.5);
  NumberFormat format{".", ","};
  const int count = parts["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const std::string type = parts[i]["type"].as<std::string>();
    if (type == "decimal") format.decimalSeparator = parts[i]["value"].as<std::string>();
    if (type == "group") format.groupSeparator = parts[i]["value"].as<std::string>();
  }
  return format;
}

}  // namespace ui

EMSCRIPTEN_BINDINGS(tolvane) {
  emscripten::function("tolvaneEvent", &ui::web::Event);
}
