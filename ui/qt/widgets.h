#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: the toolkit's widgets behind the controls and
// windows, and the style they are drawn in. Their keys, drawing and group
// behaviour are defined in keyboard.cpp, painting.cpp and options.cpp.

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QKeyEvent;
class QPaintEvent;
class QShowEvent;

namespace ui::detail {

// A push button whose caption wraps at word boundaries when it does not fit.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Enter and keypad Enter press the focused button, as Space does; the toolkit
  // gives them to buttons only inside dialogs.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent*) override;
};

// An option button that answers a click anywhere on it, not only on its
// indicator and caption.
class OptionWidget : public QRadioButton {
 public:
  OptionWidget(const QString& caption, QWidget* parent);

  // This style's indicator and spacing are wider than the designs allow for:
  // a button too narrow for its caption widens rather than clip it.
  void widenToCaption();

  // Whether the last click changed the selection; a click on the member already
  // selected changes nothing, so no toggled signal runs its Click.
  bool takeClickChanged();

  // The toolkit lets Tab into an exclusive group only through the member that
  // last had the focus. When that member is hidden, every visible member
  // becomes a way in again, as when the window opened.
  void handOverTabStop();

  // The caption's ink is centred on the indicator's middle line rather than its
  // line box, and kept within the button's own band, the part of it nearer to
  // it than to an option drawn over it above or below: large signs stacked
  // closer than their height ("+", "-", "*", "/") then stay apart and readable.
  struct Drawing {
    QString caption;
    QFont font;
    QRect band;  // the rows nearer to this button than to one drawn over it
    QRect indicator;
    QPoint baseline;  // where the caption's text starts
    QRect ink;
  };
  Drawing drawing() const;

  // Where the indicator and the caption are drawn, with room for the focus mark.
  QRect drawnRect() const;

  // Option buttons drawn over one another answer only where they are drawn and
  // where no other one lies, so that a click lands on the caption it points at.
  void fitClickArea();

 protected:
  bool hitButton(const QPoint& position) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool clickChanged_ = false;
  int toggles_ = 0;
};

// Fusion, with an option's caption set close to its own indicator: the designed
// rows of digits leave little room, and the caption must not seem to belong to
// the next indicator.
class Style : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
};

// A window's own widget; tells its Form when it closes, and gives the
// keyboard back to the window it was opened from.
class FormWidget : public QWidget {
 public:
  std::function<void()> onClose;
  QPointer<QWidget> openedFrom;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace ui::detail
