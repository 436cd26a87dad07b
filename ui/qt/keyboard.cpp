// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The keyboard: Enter on a button, the way Tab takes into an option group,
// a window's tab order and where the focus goes.

#include <QKeyEvent>
#include <QVariant>

#include "controls.h"
#include "forms.h"
#include "properties.h"
#include "widgets.h"

namespace ui {
namespace detail {

void WrappingButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void OptionWidget::handOverTabStop() {
  if (!(focusPolicy() & Qt::TabFocus)) return;
  for (QObject* object : parentWidget()->children())
    if (auto* other = dynamic_cast<OptionWidget*>(object)) other->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace detail

void Control::setFocusAfterHiding(const Control& next) {
  widget_->setProperty(detail::kFocusAfter, QVariant::fromValue<QObject*>(next.widget()));
}

void Form::setTabOrder(const std::vector<const Control*>& order) {
  QWidget* previous = nullptr;
  for (const Control* control : order) {
    QWidget* widget = control->widget();
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void Form::setFocus(const Control& control) {
  control.widget()->setFocus();
}

}  // namespace ui
