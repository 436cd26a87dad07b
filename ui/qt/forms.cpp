// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Windows on the toolkit: a form shown centred, closed, and the end of the
// program.

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "forms.h"
#include "properties.h"
#include "units.h"
#include "widgets.h"

namespace ui {
using namespace detail;

void detail::FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  // With no window manager nothing activates another window: the keyboard
  // would reach none, and a screen reader would say nothing more.
  if (isActiveWindow() && openedFrom && openedFrom->isVisible()) {
    QTimer::singleShot(0, openedFrom, [window = openedFrom] {
      const QWidget* active = QApplication::activeWindow();
      if (window && window->isVisible() && (!active || !active->isVisible()))
        window->activateWindow();
    });
  }
  if (onClose) onClose();
}

// ---- Form ----

Form::Form(const std::string& name, const std::string& caption, int clientWidth, int clientHeight) {
  auto* window = new FormWidget;
  window->setProperty(kForm, true);
  window->setObjectName(Q(name));
  window->setWindowTitle(Q(caption));
  window->resize(Px(clientWidth), Px(clientHeight));
  window->onClose = [this] {
    if (closed_) closed_();
  };
  host_ = window;
}

Form::~Form() {
  if (QCoreApplication::instance()) delete host_;
}

void Form::show() {
  if (!host_->isVisible()) {
    if (QApplication::activeWindow() != host_)
      static_cast<FormWidget*>(host_)->openedFrom = QApplication::activeWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame(QPoint(), host_->size());
    frame.moveCenter(screen.center());
    host_->move(frame.topLeft());
  }
  host_->setWindowState(host_->windowState() & ~Qt::WindowMinimized);
  host_->show();
  host_->raise();
  host_->activateWindow();
}

void Form::close() {
  host_->close();
}

bool Form::isOpen() const {
  return host_->isVisible();
}

// ---- The end ----

void EndProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QCoreApplication::exit(0);
}

}  // namespace ui
