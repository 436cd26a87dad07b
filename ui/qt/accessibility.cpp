// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Accessibility: windows announced as windows, the objects that carry what is
// told read with their own roles, access keys said, and the names and
// descriptions a window gives its controls for screen readers.

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "accessibility.h"
#include "controls.h"
#include "grid.h"
#include "properties.h"
#include "units.h"

namespace ui {

namespace {

// A frame reads as a "panel" ("tableau de bord" in French), a role screen
// readers name aloud; as a filler it is said by its name alone, which says it
// is a group. Its name is its own only: left without one while the focus
// walks its group (options.cpp), it must not take the outer frame's title.
class FrameAccessible : public QAccessibleWidget {
 public:
  explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Client) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
  }
};

}  // namespace

QAccessibleInterface* detail::AccessibleRole(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QGroupBox")) return new FrameAccessible(widget);
  if (className == QLatin1String("QLineEdit")) return AccessibleLineEdit(object);
  if (className != QLatin1String("QWidget")) return nullptr;
  if (object->property(kForm).toBool()) return new QAccessibleWidget(widget, QAccessible::Window);
  const QVariant role = object->property(kAnnouncementRole);
  if (role.isValid())
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
  return nullptr;
}

namespace {

class ActiveWindowTeller : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // Once the bridge has finished registering with the bus.
    QTimer::singleShot(0, qApp, [] {
      QWidget* window = QApplication::activeWindow();
      if (!window) return;
      QAccessible::State state;
      state.active = true;
      QAccessibleStateChangeEvent event(window, state);
      QAccessible::updateAccessibility(&event);
    });
  }
};

}  // namespace

void detail::TellActiveWindowWhenReached() {
  static ActiveWindowTeller teller;
  QAccessible::installActivationObserver(&teller);
}

void detail::TellAccessKey(QWidget* button) {
  const auto* abstract = qobject_cast<QAbstractButton*>(button);
  if (!abstract) return;
  const QKeySequence key = QKeySequence::mnemonic(abstract->text());
  if (!key.isEmpty()) button->setAccessibleDescription(key.toString(QKeySequence::NativeText));
}

void Control::setAccessibleName(const std::string& name) {
  // A cell keeps its place before what the window says of it.
  if (detail::IsCell(widget_)) {
    widget_->setProperty(detail::kCellSays, detail::Q(name));
    detail::NameCell(widget_);
    return;
  }
  widget_->setAccessibleName(detail::Q(name));
}

void Control::setAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(detail::Q(description));
}

}  // namespace ui
