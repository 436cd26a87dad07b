// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The keyboard: Enter on a button, the arrows and Tab in an option group,
// a window's tab order and where the focus goes.

#include <QAccessible>
#include <QKeyEvent>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "controls.h"
#include "detail/backend.h"
#include "forms.h"
#include "properties.h"
#include "units.h"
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

// The arrows walk a group in its members' order, whatever their places, and
// come round at either end, as radio groups do elsewhere: digits drawn half a
// step off the row above come in order, and no arrow meets a silent edge. As
// the toolkit's own walk does, they choose when the member left was chosen.
void OptionWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
  if ((!forward && key != Qt::Key_Left && key != Qt::Key_Up) ||
      (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  event->accept();
  std::vector<OptionWidget*> members;
  for (QObject* object : parentWidget()->children()) {
    auto* other = dynamic_cast<OptionWidget*>(object);
    if (other == this || (other && !other->isHidden() && other->isEnabled()))
      members.push_back(other);
  }
  const auto at =
      static_cast<std::size_t>(std::find(members.begin(), members.end(), this) - members.begin());
  OptionWidget* next = members[(at + (forward ? 1 : members.size() - 1)) % members.size()];
  // The last member left: said again, as a grid's edge says its cell.
  if (next == this)
    return TellIn(this, S(QAccessible::queryAccessibleInterface(this)->text(QAccessible::Name)));
  if (isChecked()) next->click();
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
