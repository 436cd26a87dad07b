// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The opening of the display. The toolkit ends the run with abort() when no
// display opens, through a fatal message; the watch takes that message first.

#include "display.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {
namespace {

NoDisplay noDisplay;
QtMessageHandler previousHandler = nullptr;
bool watching = false;
std::vector<QString> held;

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    held.push_back(qFormatLogMessage(type, context, message));
    return;
  }
  const std::string problem = UnopenedDisplay();
  if (noDisplay) {
    noDisplay(problem);
  } else {
    std::fprintf(stderr, "%s\n", problem.c_str());
  }
  // Nothing of the half-made application may run now: no destructor, no
  // handler registered with atexit.
  std::fflush(nullptr);
  std::_Exit(1);
}

QString Variable(const char* name) {
  return qEnvironmentVariable(name);
}

}  // namespace

DisplayWatch::DisplayWatch(NoDisplay whenNone) {
  noDisplay = std::move(whenNone);
  held.clear();
  watching = true;
  previousHandler = qInstallMessageHandler(Watch);
}

void DisplayWatch::Opened() {
  if (!watching) return;
  watching = false;
  qInstallMessageHandler(previousHandler);
  for (const QString& line : held) std::fprintf(stderr, "%s\n", qPrintable(line));
  held.clear();
  noDisplay = nullptr;
}

DisplayWatch::~DisplayWatch() {
  Opened();
}

std::string UnopenedDisplay() {
  const QString platform = Variable("QT_QPA_PLATFORM");
  const QString wayland = Variable("WAYLAND_DISPLAY");
  const QString x11 = Variable("DISPLAY");
  // The plugins the toolkit tries, in order; without a choice, the session's.
  const QStringList plugins = platform.split(';', Qt::SkipEmptyParts);
  bool tryWayland = false;
  bool tryX11 = plugins.isEmpty();
  for (const QString& plugin : plugins) {
    tryWayland = tryWayland || plugin.startsWith(QLatin1String("wayland"));
    tryX11 = tryX11 || plugin == QLatin1String("xcb");
  }
  if (plugins.isEmpty())
    tryWayland = !wayland.isEmpty() || Variable("XDG_SESSION_TYPE") == QLatin1String("wayland");
  if (!tryWayland && !tryX11)
    return "impossible d'ouvrir la plateforme graphique « " + platform.toStdString() + " »";

  QStringList named;
  if (tryWayland) {
    // The toolkit's own default when the variable is not set.
    named << "l'affichage Wayland « " + (wayland.isEmpty() ? "wayland-0" : wayland) + " »";
  }
  if (tryX11 && !x11.isEmpty()) named << "l'affichage X « " + x11 + " »";
  if (named.isEmpty()) return "aucun affichage graphique (la variable DISPLAY n'est pas définie)";
  if (named.size() == 1) return "impossible d'ouvrir " + named[0].toStdString();
  return "impossible d'ouvrir ni " + named.join(" ni ").toStdString();
}

}  // namespace ui
