#pragma once

// Inside the window layer: what screen readers are told that the toolkit
// would tell otherwise.

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace ui::detail {

// A plain top-level widget reads as a "filler" to screen readers; a window
// should read as one.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);

}  // namespace ui::detail
