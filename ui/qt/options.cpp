// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Option buttons and their groups: every way of selecting one runs its Click
// once, a hidden one holds no selection, overlapping ones answer a click only
// where they are drawn, and a group's name is said once, on entering it.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QRegion>
#include <QStyleOptionButton>
#include <QVariant>
#include <utility>

#include "accessibility.h"
#include "detail/backend.h"
#include "detail/options.h"
#include "options.h"
#include "palette.h"
#include "properties.h"
#include "running.h"
#include "units.h"
#include "widgets.h"

namespace ui {
namespace detail {

OptionWidget::OptionWidget(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  connect(this, &QAbstractButton::toggled, this, [this] { ++toggles_; });
}

void OptionWidget::widenToCaption() {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  const int missing = fontMetrics().size(Qt::TextShowMnemonic, text()).width() - room.width();
  if (missing > 0) resize(width() + missing, height());
}

bool OptionWidget::takeClickChanged() {
  const bool changed = clickChanged_;
  clickChanged_ = false;
  return changed;
}

void OptionWidget::fitClickArea() {
  QRegion area(rect());
  for (QObject* object : parentWidget()->children()) {
    auto* other = dynamic_cast<OptionWidget*>(object);
    if (other && other != this && !other->isHidden())
      area -= QRegion(other->geometry().translated(-pos()));
  }
  if (area == QRegion(rect())) {
    clearMask();
    return;
  }
  setMask(area + QRegion(drawnRect()));
}

bool OptionWidget::hitButton(const QPoint& position) const {
  return mask().isEmpty() ? rect().contains(position) : mask().contains(position);
}

void OptionWidget::nextCheckState() {
  // Counted, not compared: the Click run by the change may already have
  // cleared the button again.
  const int before = toggles_;
  QRadioButton::nextCheckState();
  clickChanged_ = toggles_ != before;
}

void OptionWidget::showEvent(QShowEvent* event) {
  QRadioButton::showEvent(event);
  fitClickArea();
}

// Screen readers say a group's name before each of its options, on every
// arrow: they leave it out only for a member of the same group, which this
// toolkit cannot tell them. So the frames around a group have their names
// while the focus comes in from elsewhere, and none while it moves from one
// member to another: the group is said once, on entering it. Set before the
// focus is told, which follows this signal.
void NameGroupsOnEntering() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
      if (!dynamic_cast<OptionWidget*>(now)) return;
      const bool within =
          dynamic_cast<OptionWidget*>(old) && old->parentWidget() == now->parentWidget();
      for (QWidget* w = now->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* frame = qobject_cast<QGroupBox*>(w);
        if (!frame) continue;
        if (!frame->property(kGroupName).isValid())
          frame->setProperty(kGroupName, frame->accessibleName());
        const QString name = within ? QString() : frame->property(kGroupName).toString();
        if (frame->accessibleName() != name) frame->setAccessibleName(name);
      }
    });
    return true;
  }();
  (void)connected;
}

bool Checked(const QWidget* option) {
  return static_cast<const QRadioButton*>(option)->isChecked();
}

// The toolkit's exclusive group clears the others and tells toggled, which
// runs the Click.
void Select(QWidget* option) {
  static_cast<QRadioButton*>(option)->setChecked(true);
}

// An exclusive group refuses to clear its selected member; it stays exclusive
// otherwise, so that screen readers announce a radio button.
void Clear(QWidget* option) {
  auto* radio = static_cast<QRadioButton*>(option);
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(true);
}

std::function<void()> ClickOf(const QWidget* option) {
  return option->property(kClick).value<Handler>().run;
}

}  // namespace detail

using namespace detail;

OptionButton::OptionButton(Container& in, const std::string& name, Place place,
                           const std::string& caption, OptionStyle style) {
  auto* radio = new OptionWidget(Q(caption), in.host());
  NameGroupsOnEntering();
  attach(radio, name, place, style.font);
  TellAccessKey(radio);
  // A radio button fills with its Button role by default; its back colour is
  // kept in Window.
  radio->setBackgroundRole(QPalette::Window);
  radio->widenToCaption();
  if (style.backColor) {
    radio->setProperty(kBackColor, *style.backColor);
    radio->setAutoFillBackground(true);
  }
  if (style.foreColor) radio->setProperty(kForeColor, *style.foreColor);
  Paint(radio, QPalette::Window, QPalette::WindowText);
  // Every way of selecting it (mouse, Space, arrow keys, code, assistive
  // technology's Toggle) passes through toggled; a click on the member already
  // selected toggles nothing and is caught by clicked.
  QObject::connect(radio, &QAbstractButton::toggled, radio, [radio](bool on) {
    if (on) Chosen(radio);
  });
  QObject::connect(radio, &QAbstractButton::clicked, radio, [radio] {
    if (!radio->takeClickChanged()) Chosen(radio);
  });
}

Colour OptionButton::backColor() const {
  return BackColorOf(widget_);
}

void OptionButton::setBackColor(Colour colour) {
  widget_->setProperty(kBackColor, colour);
  widget_->setAutoFillBackground(true);
  Paint(widget_, QPalette::Window, QPalette::WindowText);
}

void OptionButton::onClick(std::function<void()> handler) {
  widget_->setProperty(kClick, QVariant::fromValue(Handler{std::move(handler)}));
}

}  // namespace ui
