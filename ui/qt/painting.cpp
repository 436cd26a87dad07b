// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Painting: a graphical button's flat face, the focus mark, an option's
// caption beside its own indicator, and the style's spacing for it.

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "palette.h"
#include "properties.h"
#include "widgets.h"

namespace ui::detail {
namespace {

// A focus mark that reads on any face: black or white, whichever contrasts more
// (never below 4.5:1), drawn whenever the control has the focus, so it shows
// from the first keystroke.
void DrawFocus(QWidget* widget, const QRect& around, const QColor& face) {
  if (!widget->hasFocus()) return;
  QPainter painter(widget);
  QPen pen(Readable(face), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(around).adjusted(1, 1, -1, -1));
}

// Where a text's ink lies, from the start of its baseline. The font's own
// bounds are loose for some signs ("-", "*" reach down to the baseline).
QRect InkRect(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const QRect loose = metrics.boundingRect(text).adjusted(-2, -2, 2, 2);
  QImage image(loose.size(), QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(-loose.topLeft(), text);
  painter.end();
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
  return ink.isNull() ? metrics.tightBoundingRect(text) : ink.translated(loose.topLeft());
}

}  // namespace

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  const QColor face = palette().color(QPalette::Button);
  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (property(kGraphical).toBool()) {
    // The style shades its faces; a graphical button shows its colour flat,
    // edged by a thin line, the edge doubled while it is pressed.
    painter.fillRect(rect(), face);
    painter.setPen(face.darker(isDown() ? 250 : 170));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (isDown()) {
      painter.drawRect(rect().adjusted(1, 1, -2, -2));
      area.translate(1, 1);
    }
  } else {
    painter.drawControl(QStyle::CE_PushButton, option);
  }
  int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
    flags |= Qt::TextHideMnemonic;
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(area, flags, caption);
  painter.end();
  DrawFocus(this, rect().adjusted(1, 1, -1, -1), face);
}

OptionWidget::Drawing OptionWidget::drawing() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  Drawing d;
  d.indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  // A hyphen is a short stub beside the other signs; the font's minus sign is
  // the same sign drawn as wide as "+". Screen readers still get "-".
  d.caption = text() == QLatin1String("-") ? QString(QChar(0x2212)) : text();
  d.font = font();
  int top = 0, bottom = height();
  for (QObject* object : parentWidget()->children()) {
    auto* other = dynamic_cast<OptionWidget*>(object);
    if (!other || other == this || other->isHidden()) continue;
    const QRect overlap = other->geometry().translated(-pos()).intersected(rect());
    if (overlap.isEmpty() || overlap.width() < overlap.height()) continue;
    if (overlap.top() <= 0) top = std::max(top, overlap.top() + overlap.height() / 2 + 1);
    if (overlap.bottom() >= height() - 1)
      bottom = std::min(bottom, overlap.top() + overlap.height() / 2 - 1);
  }
  d.band = QRect(0, top, width(), bottom - top + 1);
  QRect ink = InkRect(d.font, d.caption);
  if (ink.height() > bottom - top && bottom > top) {
    d.font.setPointSizeF(d.font.pointSizeF() * (bottom - top) / ink.height());
    ink = InkRect(d.font, d.caption);
  }
  int middle = d.indicator.center().y();
  middle =
      std::clamp(middle, top + ink.height() / 2, std::max(top, bottom - (ink.height() + 1) / 2));
  d.baseline = QPoint(contents.left(), middle - ink.center().y());
  d.ink = ink.translated(d.baseline);
  return d;
}

QRect OptionWidget::drawnRect() const {
  const Drawing d = drawing();
  return d.indicator.united(d.ink).adjusted(-3, -3, 3, 3).intersected(d.band);
}

void OptionWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const Drawing d = drawing();
  option.rect = d.indicator;
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
  painter.setPen(palette().color(foregroundRole()));
  painter.setFont(d.font);
  painter.drawText(d.baseline, d.caption);
  painter.end();
  const QWidget* face = autoFillBackground() ? this : parentWidget();
  // Around the drawing as a whole: where an option lies over this one, the
  // mark is cut off there rather than drawn across the caption.
  const QRect around = d.indicator.united(d.ink).adjusted(-3, -3, 3, 3).intersected(rect());
  DrawFocus(this, around, face->palette().color(face->backgroundRole()));
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option,
                       const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing) return 1;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace ui::detail
