// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// The controls on the toolkit: placing a widget in twips with its font,
// showing and hiding it, frames, push buttons, labels and text boxes.

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVariant>
#include <utility>

#include "accessibility.h"
#include "arrays.h"
#include "controls.h"
#include "detail/backend.h"
#include "grid.h"
#include "palette.h"
#include "properties.h"
#include "running.h"
#include "telling.h"
#include "units.h"
#include "widgets.h"

namespace ui {
using namespace detail;

namespace {

void ApplyFont(QWidget* widget, Font font) {
  if (font.points <= 0 && !font.bold) return;
  QFont f = widget->font();
  if (font.points > 0) f.setPointSizeF(font.points);
  f.setBold(font.bold);
  widget->setFont(f);
}

}  // namespace

// ---- Control ----

void Control::attach(QWidget* widget, const std::string& name, Place place, Font font) {
  widget_ = widget;
  widget->setObjectName(Q(name));
  widget->setGeometry(Px(place.left), Px(place.top), Px(place.width), Px(place.height));
  ApplyFont(widget, font);
  widget->show();
}

void Control::setVisible(bool visible) {
  if (!visible) {
    // The focus goes where the player is expected next, not merely to the
    // following control (which may be one that closes the window).
    const QWidget* focus = widget_->window()->focusWidget();
    auto* next = qobject_cast<QWidget*>(widget_->property(kFocusAfter).value<QObject*>());
    const bool focused = focus && (focus == widget_ || widget_->isAncestorOf(focus));
    if (focused && next && next->isVisibleTo(next->window()) && next->isEnabled())
      next->setFocus(Qt::OtherFocusReason);
    // A cell taken from under the player leaves the focus nowhere rather than
    // on a cell a screen reader would announce as if the player went there;
    // the arrow keys go on from the hidden cell.
    else if (focused && IsCell(widget_))
      widget_->clearFocus();
    // A hidden option holds neither the selection nor the way in.
    if (auto* radio = dynamic_cast<OptionWidget*>(widget_)) {
      radio->handOverTabStop();
      if (radio->isChecked()) Clear(radio);
    }
  }
  widget_->setVisible(visible);
  // Disabled as well: assistive technology then offers no action on it.
  widget_->setEnabled(visible);
}

bool Control::visible() const {
  return !widget_->isHidden();
}

// ---- Frame ----

Frame::Frame(Container& in, const std::string& name, Place place, const std::string& caption) {
  auto* box = new QGroupBox(Q(caption), in.host());
  // Without a name of its own, a frame inside another is announced by the
  // outer frame's caption. The name says what it is (accessibility.cpp); a
  // frame without a caption is only layout, and says nothing.
  if (!caption.empty()) box->setAccessibleName(Q(caption) + ", groupe");
  attach(box, name, place, {});
  host_ = box;
}

// ---- CommandButton ----

CommandButton::CommandButton(Container& in, const std::string& name, Place place,
                             const std::string& caption, ButtonStyle style) {
  auto* button = new WrappingButton(Q(caption), in.host());
  attach(button, name, place, style.font);
  TellAccessKey(button);
  button->setProperty(kGraphical, style.graphical);
  if (style.cancel) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
  }
}

void CommandButton::setCaption(const std::string& caption) {
  auto* button = static_cast<QPushButton*>(widget_);
  const bool renamed = button->hasFocus() && button->text() != Q(caption);
  button->setText(Q(caption));
  NameCell(widget_);
  TellAccessKey(widget_);
  // The toolkit tells screen readers a new name in a form they do not speak:
  // the player would not hear that the button under the focus does another thing.
  if (renamed) Tell(button, QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name));
}

void CommandButton::setBackColor(Colour colour) {
  widget_->setProperty(kBackColor, colour);
  // A standard-style button keeps the look of its system.
  if (widget_->property(kGraphical).toBool())
    Paint(widget_, QPalette::Button, QPalette::ButtonText);
}

Colour CommandButton::backColor() const {
  return BackColorOf(widget_);
}

void CommandButton::onClick(std::function<void()> handler) {
  QWidget* widget = widget_;
  QObject::connect(static_cast<QPushButton*>(widget_), &QAbstractButton::clicked, widget_,
                   [widget, handler = std::move(handler)] { RunHandler(widget, handler); });
}

// ---- Label ----

Label::Label(Container& in, const std::string& name, Place place, const std::string& caption,
             LabelStyle style) {
  auto* label = new QLabel(in.host());
  label->setProperty(kAutoSize, style.autoSize);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (style.border) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
  }
  attach(label, name, place, style.font);
  setCaption(caption);
}

void Label::setCaption(const std::string& caption) {
  auto* label = static_cast<QLabel*>(widget_);
  label->setText(Q(caption));
  TextSet(label);
  if (!label->property(kAutoSize).toBool()) return;
  // Fit the caption on one line; where that would run past the window's edge,
  // wrap it within the space left instead.
  const QWidget* parent = label->parentWidget();
  const int room = parent->width() - label->x() - 4;
  label->setWordWrap(false);
  QSize size = label->sizeHint();
  if (size.width() > room && room > 0) {
    label->setWordWrap(true);
    size = QSize(room, label->heightForWidth(room));
  }
  label->resize(size);
}

std::string Label::caption() const {
  return S(static_cast<QLabel*>(widget_)->text());
}

// ---- TextBox ----

TextBox::TextBox(Container& in, const std::string& name, Place place, const std::string& text,
                 TextBoxStyle style) {
  if (style.multiLine) {
    auto* edit = new QPlainTextEdit(in.host());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    attach(edit, name, place, style.font);
  } else {
    auto* edit = new QLineEdit(in.host());
    SelectTextAfterFocusIsTold(edit);
    attach(edit, name, place, style.font);
  }
  setText(text);
}

void TextBox::setText(const std::string& text) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
    edit->setPlainText(Q(text).replace("\r\n", "\n"));
  } else {
    static_cast<QLineEdit*>(widget_)->setText(Q(text));
  }
  TextSet(widget_);
}

std::string TextBox::text() const {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
    return S(edit->toPlainText().replace("\n", "\r\n"));
  return S(static_cast<QLineEdit*>(widget_)->text());
}

}  // namespace ui
