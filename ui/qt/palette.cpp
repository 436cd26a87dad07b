// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Colours on the toolkit: system colours from the desktop's palette, the
// readable text colour as the toolkit's, and a control's colours applied.

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include "colours.h"
#include "detail/contrast.h"
#include "palette.h"
#include "properties.h"

namespace ui {
namespace detail {
namespace {

Rgb8 ToRgb8(const QColor& c) {
  return {c.red(), c.green(), c.blue()};
}

}  // namespace

QColor ToQColor(Colour colour) {
  if ((colour & 0x80000000u) == 0) {
    const Rgb8 fixed = FixedRgb(colour);
    return QColor(fixed.red, fixed.green, fixed.blue);
  }
  const QPalette palette = QApplication::palette();
  switch (colour & 0xFF) {
    case 0:  // scroll bars
      return palette.color(QPalette::Dark);
    case 1:  // desktop
      return palette.color(QPalette::Button);
    case 2:  // active title bar
      return palette.color(QPalette::Highlight);
    case 9:  // active title-bar text
      return palette.color(QPalette::HighlightedText);
    default:  // 15, button face, and anything else
      return palette.color(QPalette::Button);
  }
}

QColor Readable(const QColor& back, std::optional<QColor> wanted) {
  switch (ReadableInk(ToRgb8(back), wanted ? std::optional(ToRgb8(*wanted)) : std::nullopt)) {
    case Ink::Wanted:
      return *wanted;
    case Ink::Black:
      return QColor(Qt::black);
    case Ink::White:
      break;
  }
  return QColor(Qt::white);
}

void Paint(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole textRole) {
  const QVariant back = widget->property(kBackColor);
  const QVariant fore = widget->property(kForeColor);
  if (!back.isValid() && !fore.isValid()) return;
  QPalette palette = widget->palette();
  const QColor backColour = back.isValid() ? ToQColor(back.toUInt()) : palette.color(backRole);
  if (back.isValid()) palette.setColor(backRole, backColour);
  std::optional<QColor> wanted;
  if (fore.isValid()) wanted = ToQColor(fore.toUInt());
  palette.setColor(textRole, Readable(backColour, wanted));
  widget->setPalette(palette);
}

}  // namespace detail

Colour BackColorOf(const QWidget* widget) {
  const QVariant back = widget->property(detail::kBackColor);
  return back.isValid() ? back.toUInt() : SystemColour(15);
}

}  // namespace ui
