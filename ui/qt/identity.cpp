// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// What the desktop learns of the running program: its desktop id, as the
// Wayland app id and as the application name, which Qt gives X11 as the class
// (the entry's StartupWMClass), and the icon of every window. The build gives
// the id and where the installed icons lie from the program's folder.

#include "identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace ui {
namespace {

// The installed icons lie at the same place from the program under any
// prefix. Asking the icon theme first would also find them under /usr, but
// loading the theme made the start a tenth slower. Up to 64 pixels, what
// panels and window lists draw, since 128 and 256 cost another tenth; larger
// views find the installed icons through the desktop id. Naming the format
// keeps Qt from loading every image plugin to ask whether it knows the file.
QIcon InstalledIcon(const QString& id) {
  QIcon icon;
  const QString icons = QCoreApplication::applicationDirPath() + "/" TOLVANE_ICONS_FROM_PROGRAM;
  for (const int size : {16, 24, 32, 48, 64}) {
    const QString file = QStringLiteral("%1/%2x%2/apps/%3.png").arg(icons).arg(size).arg(id);
    if (!QFileInfo::exists(file)) continue;
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

void AnnounceIdentity() {
  const QString id = QStringLiteral(TOLVANE_APP_ID);
  QGuiApplication::setApplicationName(id);
  QGuiApplication::setDesktopFileName(id);
  // Once the event loop runs, the first window's map request has gone out:
  // the window appears as soon as a bare one would, and every window gets its
  // icon a few milliseconds later.
  QTimer::singleShot(0, [id] { QApplication::setWindowIcon(InstalledIcon(id)); });
}

}  // namespace ui
