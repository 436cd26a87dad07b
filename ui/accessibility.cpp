// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility: windows announced as windows, the objects that carry what is
// told read with their own roles, access keys said, and the names and
// descriptions a window gives its controls for screen readers.

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

#include "controls.h"
#include "detail/accessibility.h"
#include "detail/grid.h"
#include "detail/properties.h"
#include "detail/units.h"

namespace ui {

QAccessibleInterface* detail::AccessibleRole(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // A frame reads as a "panel" ("tableau de bord" in French), a role screen
  // readers name aloud; as a filler it is said by its name alone, which says
  // it is a group.
  if (className == QLatin1String("QGroupBox"))
    return new QAccessibleWidget(widget, QAccessible::Client);
  if (className != QLatin1String("QWidget")) return nullptr;
  if (object->property(kForm).toBool()) return new QAccessibleWidget(widget, QAccessible::Window);
  const QVariant role = object->property(kAnnouncementRole);
  if (role.isValid())
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
  return nullptr;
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
