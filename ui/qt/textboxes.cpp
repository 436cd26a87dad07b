// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// A one-line text box as screen readers read it: its text in one piece, and
// said once when Tab brings the focus to it, and nothing said of it once left.

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "accessibility.h"

namespace ui {

namespace {

// Qt's own interface gives a line no run of attributes (start = end), and a
// screen reader that splits a line by runs drops its last character: "9"
// for "96". One line with one format is one run.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    QString value = t == QAccessible::Value ? edit()->displayText() : QString();
    return value.isEmpty() ? QAccessibleWidget::text(t) : value;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && !edit()->isReadOnly())
      edit()->setText(text);
    else if (t != QAccessible::Value)
      QAccessibleWidget::setText(t, text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = edit()->isReadOnly();
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  // ---- the text ----

  QString text(int start, int end) const override {
    return start > end ? QString() : edit()->displayText().mid(start, end - start);
  }
  int characterCount() const override { return int(edit()->displayText().size()); }

  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    if (offset < 0 || offset >= count) {
      *start = *end = offset;
    } else {
      *start = 0;
      *end = count;
    }
    return QString();
  }

  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + int(edit()->selectedText().size());
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) edit()->setSelection(start, end - start);
  }

  // "At the caret" arrives as -2.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return QAccessibleTextInterface::textBeforeOffset(caret(offset), type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return QAccessibleTextInterface::textAfterOffset(caret(offset), type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return QAccessibleTextInterface::textAtOffset(caret(offset), type, start, end);
  }

  // Where a character is drawn, for magnifiers and mouse review: the text
  // laid out in the box by its alignment, which fits the boxes of this program.
  QRect characterRect(int offset) const override {
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= shown.size()) return QRect();
    const QFontMetrics metrics(edit()->font());
    const QRect inside = edit()->contentsRect() - edit()->textMargins();
    const int width = metrics.horizontalAdvance(shown);
    int left = inside.left() + kMargin;
    if (edit()->alignment() & Qt::AlignHCenter)
      left = inside.left() + (inside.width() - width) / 2;
    else if (edit()->alignment() & Qt::AlignRight)
      left = inside.right() - kMargin - width;
    const QRect r(left + metrics.horizontalAdvance(shown.left(offset)),
                  inside.top() + (inside.height() - metrics.height()) / 2,
                  metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
  }

  // ---- editing ----

  void deleteText(int start, int end) override {
    edit()->setText(edit()->text().remove(start, end - start));
  }
  void insertText(int offset, const QString& text) override {
    edit()->setText(edit()->text().insert(offset, text));
  }
  void replaceText(int start, int end, const QString& text) override {
    edit()->setText(edit()->text().replace(start, end - start, text));
  }

 private:
  static constexpr int kMargin = 2;  // between a line edit's frame and its text
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  int caret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// The toolkit's own part of a line edit, which tells its selection's changes.
QObject* LineControl(QLineEdit* edit) {
  for (QObject* child : edit->children())
    if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) return child;
  return nullptr;
}

// Tab into a box selects its text before the focus is told, so a screen
// reader hears the selection first and the box again after. The focus comes
// in as if clicked, and the text is selected just after, as the toolkit
// would have done.
// Leaving a box clears its selection, which a screen reader tells as "text
// unselected" of the box just left, before the control reached: the selection
// is cleared all the same, untold.
class SelectAfterFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) return leave(static_cast<QLineEdit*>(watched), event);
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason)
      return false;
    auto* edit = static_cast<QLineEdit*>(watched);
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit, &plain);
    if (!edit->hasSelectedText()) {
      QTimer::singleShot(0, edit, [edit = QPointer<QLineEdit>(edit)] {
        if (edit && edit->hasFocus() && !edit->hasSelectedText()) edit->selectAll();
      });
    }
    return true;
  }

 private:
  bool leave(QLineEdit* edit, QEvent* event) {
    QObject* control = LineControl(edit);
    if (leaving_ || !control || !edit->hasSelectedText()) return false;
    leaving_ = true;
    {
      const QSignalBlocker untold(control);
      QCoreApplication::sendEvent(edit, event);
    }
    leaving_ = false;
    edit->update();  // what the blocked signals would have asked for
    return true;
  }

  bool leaving_ = false;
};

}  // namespace

QAccessibleInterface* detail::AccessibleLineEdit(QObject* object) {
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit ? new LineEditAccessible(edit) : nullptr;
}

void detail::SelectTextAfterFocusIsTold(QWidget* lineEdit) {
  lineEdit->installEventFilter(new SelectAfterFocus(lineEdit));
}

}  // namespace ui
