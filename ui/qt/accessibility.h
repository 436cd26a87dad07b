#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: what screen readers are told that the toolkit
// would tell otherwise.

#include <QAccessibleInterface>
#include <QString>

class QObject;
class QWidget;

namespace ui::detail {

// A plain widget reads as a "filler" to screen readers: a window should read
// as one, and what carries an announcement as the role it was given. A frame
// reads as a filler, said by its name alone.
QAccessibleInterface* AccessibleRole(const QString& className, QObject* object);

// A one-line text box read as one run of text (Qt's own interface cuts its
// last character for some screen readers).
QAccessibleInterface* AccessibleLineEdit(QObject* object);

// Tab into a one-line box: the focus is told before the selection of its text.
void SelectTextAfterFocusIsTold(QWidget* lineEdit);

// Qt reaches the accessibility bus some milliseconds after it starts: a
// window activated before then is told again once it is reached, or a screen
// reader would never hear the first window's title.
void TellActiveWindowWhenReached();

// A screen reader says a button's access key only when asked: its description
// says it ("Alt+M").
void TellAccessKey(QWidget* button);

}  // namespace ui::detail
