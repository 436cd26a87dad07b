// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers on the desktop: a hidden widget runs none, and a failure is told in
// a message box over its window.

#include <QMessageBox>
#include <QWidget>
#include <string>

#include "detail/handlers.h"

namespace ui::detail {

void ShowBox(QWidget* owner, const QString& title, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, owner);
  box->setObjectName("MessageErreur");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();  // never waits: the window stays usable once the box is read
}

void RunHandler(QWidget* widget, const std::function<void()>& handler) {
  if (!handler || !widget->isVisibleTo(widget->window())) return;
  RunNested(handler, [widget](const std::string& message) {
    ShowBox(widget->window(), widget->window()->windowTitle(), QString::fromStdString(message));
  });
}

}  // namespace ui::detail
