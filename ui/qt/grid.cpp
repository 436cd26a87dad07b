// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Grids on the desktop: a cell's place kept in a property of its widget, and
// the keys and focus of the window handed to the walk (../grid.cpp).

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

#include "detail/backend.h"
#include "detail/grid.h"
#include "grid.h"
#include "properties.h"
#include "telling.h"
#include "units.h"

namespace ui {
using namespace detail;

namespace {

// Any modifier besides the keypad flag leaves the key to the toolkit, so Shift+Right or Ctrl+Up is
// no grid key; Space, Return and Enter all press the cell.
std::optional<GridKey> GridKeyOf(const QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event->key()) {
    case Qt::Key_Left:
      return GridKey::Left;
    case Qt::Key_Right:
      return GridKey::Right;
    case Qt::Key_Up:
      return GridKey::Up;
    case Qt::Key_Down:
      return GridKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return GridKey::Press;
    default:
      return std::nullopt;
  }
}

// Owns the walk and is parented to the walk's window, so the window deletes it with itself; it
// watches the key and focus events of each cell and of the window.
class GridKeys : public QObject {
 public:
  explicit GridKeys(std::unique_ptr<GridWalk> walk)
      : QObject(walk->window()), walk_(std::move(walk)), window_(walk_->window()) {
    for (QWidget* cell : walk_->cells()) cell->installEventFilter(this);
    window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    QWidget* focused = nullptr;
    if (object == window_) {
      // Keys reach the window itself only when nothing has the focus.
      if (type != QEvent::KeyPress || window_->focusWidget()) return false;
    } else {
      focused = static_cast<QWidget*>(object);
      // The walk learns of every focus arrival, yet the event still goes on to the cell.
      if (type == QEvent::FocusIn) walk_->focusIn(focused);
      if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::optional<GridKey> key = GridKeyOf(keyEvent);
    if (!key) return false;
    // A release ends a stroke; a held key's repeats are told apart from its first press.
    const Stroke stroke = type == QEvent::KeyRelease ? Stroke::Up
                          : keyEvent->isAutoRepeat() ? Stroke::Repeat
                                                     : Stroke::Down;
    // For a key reaching the window, focused stays null, so the walk hears that nothing holds the
    // focus; true swallows the key.
    return walk_->key(*key, stroke, focused);
  }

 private:
  std::unique_ptr<GridWalk> walk_;
  QWidget* window_;
};

// Only a button gives a caption; any other cell gives an empty one.
QString CaptionOf(const QWidget* cell) {
  if (auto* button = qobject_cast<const QAbstractButton*>(cell)) return button->text();
  return {};
}

}  // namespace

// A widget counts as a cell once a place is stored on it, as PlaceCell does.
bool detail::IsCell(const QWidget* widget) {
  return widget->property(kCellPlace).isValid();
}

void detail::NameCell(QWidget* cell) {
  if (!IsCell(cell)) return;
  cell->setAccessibleName(Q(CellName(S(cell->property(kCellPlace).toString()),
                                     S(cell->property(kCellSays).toString()), S(CaptionOf(cell)))));
}

// The place is set first because NameCell does nothing for a widget without one.
void detail::PlaceCell(QWidget* cell, const std::string& place) {
  cell->setProperty(kCellPlace, Q(place));
  NameCell(cell);
}

void detail::KeepGrid(std::unique_ptr<GridWalk> walk) {
  QWidget* window = walk->window();
  PrepareTelling(window);
  // The window takes ownership through the filter's parent.
  new GridKeys(std::move(walk));
}

// Visible to its window rather than on screen, so a cell of a window not yet shown can still be
// focusable.
bool detail::Focusable(const QWidget* control) {
  return control->isVisibleTo(control->window()) && control->isEnabled();
}

void detail::GiveFocus(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
}

std::string detail::AccessibleNameOf(const QWidget* control) {
  return S(control->accessibleName());
}

void detail::TellIn(QWidget* control, const std::string& text) {
  Tell(control, Q(text));
}

}  // namespace ui
