#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for window tests run headless: find controls by their objectName,
// click them and type into them as a user does, and wait for what happens
// after an event until it has happened.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui.h"

namespace testui {

template <class W = QWidget>
W* Find(QWidget* root, const std::string& name) {
  W* widget = root->findChild<W*>(QString::fromStdString(name));
  EXPECT_NE(widget, nullptr) << "no control named " << name;
  return widget;
}

// A mouse click at the middle of the control, as a user makes it.
inline void Click(QWidget* root, const std::string& name) {
  QWidget* widget = Find(root, name);
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisibleTo(root)) << name << " is hidden";
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Spins the event loop until `done` holds or the time runs out.
inline bool WaitFor(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QTest::qWait(10);
  }
  return true;
}

inline std::string Caption(QWidget* root, const std::string& name) {
  QWidget* widget = Find(root, name);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text().toStdString();
  if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return text->toPlainText().toStdString();
  return {};
}

// Shown unless hidden itself, as the window's code sees it.
inline bool Visible(QWidget* root, const std::string& name) {
  return !Find(root, name)->isHidden();
}

inline ui::Colour BackColor(QWidget* root, const std::string& name) {
  return ui::BackColorOf(Find(root, name));
}

inline bool Checked(QWidget* root, const std::string& name) {
  return Find<QAbstractButton>(root, name)->isChecked();
}

// What screen readers were told beyond the focus, in order: each text is the
// name of an object of its own in the window's status bar.
inline std::vector<std::string> Told(QWidget* window) {
  std::vector<std::string> told;
  if (QWidget* bar = window->findChild<QWidget*>("Annonces"))
    for (QObject* child : bar->children())
      if (auto* note = qobject_cast<QWidget*>(child))
        told.push_back(note->accessibleName().toStdString());
  return told;
}

// Spins the event loop until `window` holds nothing more to tell: its texts
// wait until it has been presented (activated, or a second after showing)
// and the handler that set them is done. Then what it keeps is read as it
// stands, the notes it let go of gone.
inline void AllTold(QWidget* window) {
  EXPECT_TRUE(WaitFor([window] { return !ui::HasUntold(window); }))
      << "texts still waiting to be told";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many texts were told, once all that waited has been told.
inline std::size_t ToldSoFar(QWidget* window) {
  AllTold(window);
  return Told(window).size();
}

// What was told after the first `from` texts, once all that waited has been told.
inline std::vector<std::string> ToldSince(QWidget* window, std::size_t from) {
  AllTold(window);
  const std::vector<std::string> told = Told(window);
  return {told.begin() + static_cast<std::ptrdiff_t>(std::min(from, told.size())), told.end()};
}

// Types `text` into the box `name` as a user does: the box takes the focus,
// what it held is selected and typed over, key by key.
inline void Type(QWidget* root, const std::string& name, const std::string& text) {
  QWidget* box = Find(root, name);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisibleTo(root)) << name << " is hidden";
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, QString::fromStdString(text));
}

// Runs deferred deletions, such as a closed window's.
inline void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::qWait(20);
}

}  // namespace testui
