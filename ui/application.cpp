// The run as a whole on the toolkit: the application with its style, font and
// accessibility factory, the display check before it, and the locale's
// number format.

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>
#include <cstdlib>

#include "application.h"
#include "detail/accessibility.h"
#include "detail/units.h"
#include "detail/widgets.h"

namespace ui {
using namespace detail;

struct Application::Impl {
  QApplication application;
  Impl(int& argc, char** argv) : application(argc, argv) {}
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  // Fusion paints a button's own colour, which the games rely on.
  QApplication::setStyle(new Style(QStyleFactory::create("Fusion")));
  QAccessible::installFactory(AccessibleForm);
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

// ---- Start-up checks ----

std::optional<std::string> DisplayProblem() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (set("QT_QPA_PLATFORM") || set("WAYLAND_DISPLAY")) return std::nullopt;
  if (!set("DISPLAY")) return "aucun affichage graphique (la variable DISPLAY n'est pas définie)";
  // A local display ":N" is reached through its socket.
  const QString display = QString::fromLocal8Bit(std::getenv("DISPLAY"));
  if (display.startsWith(':')) {
    const QString number = display.mid(1).section('.', 0, 0);
    if (!QFileInfo::exists("/tmp/.X11-unix/X" + number))
      return "l'affichage " + S(display) + " est introuvable";
  }
  return std::nullopt;
}

NumberFormat UserNumberFormat() {
  const QLocale locale = QLocale::system();
  return {S(locale.decimalPoint()), S(locale.groupSeparator())};
}

}  // namespace ui
