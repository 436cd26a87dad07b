// Colours on the toolkit: system colours from the desktop's palette, text
// colours kept readable on their back colour, and a control's colours applied.

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "colours.h"
#include "detail/palette.h"
#include "detail/properties.h"

namespace ui {
namespace detail {
namespace {

// Each channel is scaled to 0..1, linearised, then weighted, so black gives 0 and white gives 1.
double Luminance(const QColor& c) {
  auto canal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

// The ratio runs from 1 for equal luminances up to 21 for black against white: (1 + 0.05) / (0 +
// 0.05).
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// With the high bit clear, the low byte is red, the next green and the next blue, so 0x0000FF
// gives (255, 0, 0). With it set, the low byte picks a role from the application's palette.
QColor ToQColor(Colour colour) {
  if ((colour & 0x80000000u) == 0)
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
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
  // A wanted colour below a 4.5 ratio gives way to black or white, whichever contrasts more; on a
  // tie, black wins.
  if (wanted && Contrast(back, *wanted) >= 4.5) return *wanted;
  return Contrast(back, Qt::black) >= Contrast(back, Qt::white) ? QColor(Qt::black)
                                                                : QColor(Qt::white);
}

void Paint(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole textRole) {
  const QVariant back = widget->property(kBackColor);
  const QVariant fore = widget->property(kForeColor);
  // With neither colour stored, the widget keeps the palette it has.
  if (!back.isValid() && !fore.isValid()) return;
  QPalette palette = widget->palette();
  const QColor backColour = back.isValid() ? ToQColor(back.toUInt()) : palette.color(backRole);
  if (back.isValid()) palette.setColor(backRole, backColour);
  std::optional<QColor> wanted;
  if (fore.isValid()) wanted = ToQColor(fore.toUInt());
  // The text colour is set even when only a back colour is stored, so text stays readable on it.
  palette.setColor(textRole, Readable(backColour, wanted));
  widget->setPalette(palette);
}

}  // namespace detail

Colour BackColorOf(const QWidget* widget) {
  const QVariant back = widget->property(detail::kBackColor);
  return back.isValid() ? back.toUInt() : SystemColour(15);
}

}  // namespace ui
