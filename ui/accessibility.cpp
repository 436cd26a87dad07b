// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility: windows announced as windows, the objects that carry what is
// told read with their own roles, and the names and descriptions a window
// gives its controls for screen readers.

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "controls.h"
#include "detail/accessibility.h"
#include "detail/properties.h"
#include "detail/units.h"

namespace ui {

QAccessibleInterface* detail::AccessibleRole(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (object->property(kForm).toBool()) return new QAccessibleWidget(widget, QAccessible::Window);
  const QVariant role = object->property(kAnnouncementRole);
  if (role.isValid())
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
  return nullptr;
}

void Control::setAccessibleName(const std::string& name) {
  widget_->setAccessibleName(detail::Q(name));
}

void Control::setAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(detail::Q(description));
}

}  // namespace ui
