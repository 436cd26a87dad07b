// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The run as a whole on the toolkit: the application with its style, font,
// accessibility factory and identity, the watch on the display it opens, and
// the locale's number format.

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>
#include <utility>

#include "accessibility.h"
#include "application.h"
#include "display.h"
#include "identity.h"
#include "units.h"
#include "widgets.h"

namespace ui {
using namespace detail;

struct Application::Impl {
  DisplayWatch watch;  // before the application, which opens the display
  QApplication application;
  Impl(int& argc, char** argv, NoDisplay noDisplay)
      : watch(std::move(noDisplay)), application(argc, argv) {
    watch.Opened();
  }
};

Application::Application(int& argc, char** argv, NoDisplay noDisplay)
    : impl_(std::make_unique<Impl>(argc, argv, std::move(noDisplay))) {
  AnnounceIdentity();
  // Fusion paints a button's own colour, which the games rely on.
  QApplication::setStyle(new Style(QStyleFactory::create("Fusion")));
  QAccessible::installFactory(AccessibleRole);
  TellActiveWindowWhenReached();
  // The system's sans-serif at 8 points, semi-condensed so that captions take
  // the widths the layouts were drawn for.
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  font.setStretch(QFont::SemiCondensed);
  QApplication::setFont(font);
}

Application::~Application() = default;

int Application::exec() {
  return QApplication::exec();
}

NumberFormat UserNumberFormat() {
  const QLocale locale = QLocale::system();
  return {S(locale.decimalPoint()), S(locale.groupSeparator())};
}

}  // namespace ui
