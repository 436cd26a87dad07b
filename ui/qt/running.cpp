// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Handlers on the desktop: whether a widget shows in its window, the message
// box that tells a failure, and work put off until the event loop.

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "detail/backend.h"
#include "units.h"

namespace ui::detail {

bool VisibleInWindow(const QWidget* control) {
  return control->isVisibleTo(control->window());
}

QWidget* WindowOf(QWidget* control) {
  return control->window();
}

std::string TitleOf(const QWidget* window) {
  return S(window->windowTitle());
}

void ShowBox(QWidget* window, const std::string& title, const std::string& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, Q(title), Q(message), QMessageBox::Ok, window);
  box->setObjectName("MessageErreur");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();  // never waits: the window stays usable once the box is read
}

void Later(std::function<void()> work) {
  QTimer::singleShot(0, std::move(work));
}

}  // namespace ui::detail
