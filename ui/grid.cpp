// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Grids walked by the arrow keys: the place of each cell in its accessible
// name, the cursor that may rest on a hidden cell, and what is told there.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "arrays.h"
#include "controls.h"
#include "detail/announcements.h"
#include "detail/captions.h"
#include "detail/grid.h"
#include "detail/properties.h"
#include "detail/units.h"

namespace ui {
using namespace detail;

namespace {

// Where the player is on the grid. It stays on a cell that was hidden under
// the focus, or reached by the arrows while hidden: the focus then stays off
// it, and the keys that reach the window go on from there.
class GridKeys : public QObject {
 public:
  GridKeys(std::vector<QPointer<QWidget>> cells, int columns, QWidget* window)
      : QObject(window), cells_(std::move(cells)), columns_(columns), window_(window) {
    for (const QPointer<QWidget>& cell : cells_) cell->installEventFilter(this);
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == window_) {
      // Keys reach the window itself only when nothing has the focus.
      if (event->type() != QEvent::KeyPress || window_->focusWidget()) return false;
      return key(static_cast<QKeyEvent*>(event), nullptr);
    }
    const int index = indexOf(object);
    if (event->type() == QEvent::FocusIn) cursor_ = index;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
      return key(static_cast<QKeyEvent*>(event), cells_[static_cast<std::size_t>(index)]);
    return false;
  }

 private:
  int indexOf(QObject* object) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
      if (cells_[i] == object) return static_cast<int>(i);
    return -1;
  }

  bool key(QKeyEvent* event, QWidget* focused) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int rows = static_cast<int>(cells_.size()) / columns_;
    int row = cursor_ / columns_, column = cursor_ % columns_;
    switch (event->key()) {
      case Qt::Key_Left:
        --column;
        break;
      case Qt::Key_Right:
        ++column;
        break;
      case Qt::Key_Up:
        --row;
        break;
      case Qt::Key_Down:
        ++row;
        break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A press reaches only the cell the player is on.
        if (focused && focused == cells_[static_cast<std::size_t>(cursor_)]) return false;
        if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) tellCursor();
        return true;
      default:
        return false;
    }
    if (event->type() != QEvent::KeyPress) return true;
    // At the edge the cell is told again: the player hears that the way ends.
    if (row >= 0 && row < rows && column >= 0 && column < columns_)
      cursor_ = row * columns_ + column;
    QWidget* cell = cells_[static_cast<std::size_t>(cursor_)];
    if (cell->isVisibleTo(window_) && cell->isEnabled() && cell != focused)
      cell->setFocus(Qt::OtherFocusReason);
    else
      tellCursor();
    return true;
  }

  void tellCursor() {
    QWidget* cell = cells_[static_cast<std::size_t>(cursor_)];
    Tell(window_, cell->accessibleName());
  }

  std::vector<QPointer<QWidget>> cells_;
  int columns_;
  QWidget* window_;
  int cursor_ = 0;
};

QString CaptionOf(const QWidget* cell) {
  if (auto* button = qobject_cast<const QAbstractButton*>(cell))
    return Q(WithoutAmpersands(S(button->text())));
  return {};
}

}  // namespace

bool detail::IsCell(const QWidget* widget) {
  return widget->property(kCellPlace).isValid();
}

void detail::NameCell(QWidget* cell) {
  if (!IsCell(cell)) return;
  const QString says = cell->property(kCellSays).toString();
  cell->setAccessibleName(cell->property(kCellPlace).toString() + ", " +
                          (says.isEmpty() ? CaptionOf(cell) : says));
}

void ArrowGrid(const std::vector<Control*>& cells, int columns) {
  if (cells.empty() || columns <= 0) return;
  std::vector<QPointer<QWidget>> widgets;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    QWidget* cell = cells[i]->widget();
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    cell->setProperty(kCellPlace, QString(QChar('A' + column)) + QString::number(row + 1));
    NameCell(cell);
    widgets.emplace_back(cell);
  }
  QWidget* window = cells.front()->widget()->window();
  PrepareTelling(window);
  new GridKeys(std::move(widgets), columns, window);
}

}  // namespace ui
