// Accessibility: windows announced as windows, and the names and descriptions
// a window gives its controls for screen readers.

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "controls.h"
#include "detail/accessibility.h"
#include "detail/properties.h"
#include "detail/units.h"

namespace ui {

QAccessibleInterface* detail::AccessibleForm(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && object->isWidgetType() &&
      object->property(kForm).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

void Control::setAccessibleName(const std::string& name) {
  widget_->setAccessibleName(detail::Q(name));
}

void Control::setAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(detail::Q(description));
}

}  // namespace ui
