// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer on Qt Widgets: the controls, the nesting of their handlers,
// colours and focus marks, windows and their slots, the application.

#include "ui.h"

#include "display.h"
#include "identity.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

namespace ui {
namespace {

// ---- Units, texts and colours ----

int Px(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
std::string S(const QString& text) {
  return text.toStdString();
}

// System colours mapped onto the desktop's palette.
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

double Luminance(const QColor& c) {
  auto canal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The wanted text colour where it reads well on `back`, else black or white.
QColor Readable(const QColor& back, std::optional<QColor> wanted = std::nullopt) {
  if (wanted && Contrast(back, *wanted) >= 4.5) return *wanted;
  return Contrast(back, Qt::black) >= Contrast(back, Qt::white) ? QColor(Qt::black)
                                                                : QColor(Qt::white);
}

// ---- Handlers and their failures ----

// Handlers nest (an option selected from code runs its Click at once). An
// exception must never unwind through the toolkit's own frames, so each handler
// catches what escapes it and keeps it pending; the code that selected the
// option throws it on once the toolkit has returned, and the outermost handler
// tells it, once.
int handlerDepth = 0;
std::exception_ptr pending;
ErrorReporter errorReporter;

struct Nesting {
  Nesting() { ++handlerDepth; }
  ~Nesting() { --handlerDepth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

void ShowBox(QWidget* owner, const QString& title, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, owner);
  box->setObjectName("MessageErreur");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();  // never waits: the window stays usable once the box is read
}

void Report(QWidget* widget, std::exception_ptr failure) {
  std::string what = "erreur inconnue";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string message = "Cette action n'a pas pu aboutir : " + what +
                              "\n\nLa partie reste dans l'état où elle était.";
  if (errorReporter) {
    errorReporter(message);
    return;
  }
  ShowBox(widget->window(), widget->window()->windowTitle(), QString::fromStdString(message));
}

// An option's Click, kept on its widget like the rest of a control's state.
struct Handler {
  std::function<void()> run;
};

// A hidden control runs nothing, whatever sent the event.
void RunHandler(QWidget* widget, const std::function<void()>& handler) {
  if (!handler || !widget->isVisibleTo(widget->window())) return;
  const bool outermost = handlerDepth == 0;
  {
    Nesting nesting;
    try {
      handler();
    } catch (...) {
      if (!pending) pending = std::current_exception();
    }
  }
  if (outermost && pending) Report(widget, std::exchange(pending, nullptr));
}

// Back from the toolkit inside a handler: a nested handler's failure goes on.
void ThrowPending() {
  if (pending) std::rethrow_exception(std::exchange(pending, nullptr));
}

// ---- Focus marks and captions ----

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

// ---- State kept on the widgets ----

// What a control keeps beyond the toolkit's own state lives on its widget, as
// these properties: a Control is only a handle, and copies must agree.
const char* const kAutoSize = "tolvaneAutoSize";
const char* const kBackColor = "tolvaneBackColor";
const char* const kClick = "tolvaneClick";
const char* const kFocusAfter = "tolvaneFocusAfter";
const char* const kForeColor = "tolvaneForeColor";
const char* const kGraphical = "tolvaneGraphical";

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

// ---- The toolkit's widgets ----

// A push button whose caption wraps at word boundaries when it does not fit.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Enter and keypad Enter press the focused button, as Space does; the toolkit
  // gives them to buttons only inside dialogs.
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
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
};

// An option button that answers a click anywhere on it, not only on its
// indicator and caption.
class OptionWidget : public QRadioButton {
 public:
  OptionWidget(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    connect(this, &QAbstractButton::toggled, this, [this] { ++toggles_; });
  }

  // This style's indicator and spacing are wider than the designs allow for:
  // a button too narrow for its caption widens rather than clip it.
  void widenToCaption() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int missing = fontMetrics().size(Qt::TextShowMnemonic, text()).width() - room.width();
    if (missing > 0) resize(width() + missing, height());
  }

  // Whether the last click changed the selection; a click on the member already
  // selected changes nothing, so no toggled signal runs its Click.
  bool takeClickChanged() {
    const bool changed = clickChanged_;
    clickChanged_ = false;
    return changed;
  }

  // The toolkit lets Tab into an exclusive group only through the member that
  // last had the focus. When that member is hidden, every visible member
  // becomes a way in again, as when the window opened.
  void handOverTabStop() {
    if (!(focusPolicy() & Qt::TabFocus)) return;
    for (QObject* object : parentWidget()->children())
      if (auto* other = dynamic_cast<OptionWidget*>(object)) other->setFocusPolicy(Qt::StrongFocus);
  }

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
  Drawing drawing() const {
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

  // Where the indicator and the caption are drawn, with room for the focus mark.
  QRect drawnRect() const {
    const Drawing d = drawing();
    return d.indicator.united(d.ink).adjusted(-3, -3, 3, 3).intersected(d.band);
  }

  // Option buttons drawn over one another answer only where they are drawn and
  // where no other one lies, so that a click lands on the caption it points at.
  void fitClickArea() {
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

 protected:
  bool hitButton(const QPoint& position) const override {
    return mask().isEmpty() ? rect().contains(position) : mask().contains(position);
  }

  void nextCheckState() override {
    // Counted, not compared: the Click run by the change may already have
    // cleared the button again.
    const int before = toggles_;
    QRadioButton::nextCheckState();
    clickChanged_ = toggles_ != before;
  }

  void showEvent(QShowEvent* event) override {
    QRadioButton::showEvent(event);
    fitClickArea();
  }

  void paintEvent(QPaintEvent*) override {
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
                  const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

class FormWidget : public QWidget {
 public:
  std::function<void()> onClose;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (onClose) onClose();
  }
};

const char* const kForm = "tolvaneForm";

// A plain top-level widget reads as a "filler" to screen readers; a window
// should read as one.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && object->isWidgetType() &&
      object->property(kForm).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

void ApplyFont(QWidget* widget, Font font) {
  if (font.points <= 0 && !font.bold) return;
  QFont f = widget->font();
  if (font.points > 0) f.setPointSizeF(font.points);
  f.setBold(font.bold);
  widget->setFont(f);
}

}  // namespace

Colour BackColorOf(const QWidget* widget) {
  const QVariant back = widget->property(kBackColor);
  return back.isValid() ? back.toUInt() : SystemColour(15);
}

std::string Indexed(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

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
    if (focus && (focus == widget_ || widget_->isAncestorOf(focus)) && next &&
        next->isVisibleTo(next->window()) && next->isEnabled())
      next->setFocus(Qt::OtherFocusReason);
    // A hidden option holds neither the selection nor the way in.
    if (auto* radio = dynamic_cast<OptionWidget*>(widget_)) {
      radio->handOverTabStop();
      if (radio->isChecked()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
      }
    }
  }
  widget_->setVisible(visible);
  // Disabled as well: assistive technology then offers no action on it.
  widget_->setEnabled(visible);
}

void Control::setFocusAfterHiding(const Control& next) {
  widget_->setProperty(kFocusAfter, QVariant::fromValue<QObject*>(next.widget()));
}

void Control::setAccessibleName(const std::string& name) {
  widget_->setAccessibleName(Q(name));
}
bool Control::visible() const {
  return !widget_->isHidden();
}
void Control::setAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(Q(description));
}

// ---- Frame ----

Frame::Frame(Container& in, const std::string& name, Place place, const std::string& caption) {
  auto* box = new QGroupBox(Q(caption), in.host());
  // Without a name of its own, a frame inside another is announced by the
  // outer frame's caption.
  box->setAccessibleName(Q(caption));
  attach(box, name, place, {});
  host_ = box;
}

// ---- CommandButton ----

CommandButton::CommandButton(Container& in, const std::string& name, Place place,
                             const std::string& caption, ButtonStyle style) {
  auto* button = new WrappingButton(Q(caption), in.host());
  attach(button, name, place, style.font);
  button->setProperty(kGraphical, style.graphical);
  if (style.cancel) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
  }
}

void CommandButton::setCaption(const std::string& caption) {
  static_cast<QPushButton*>(widget_)->setText(Q(caption));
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

// ---- OptionButton ----

OptionButton::OptionButton(Container& in, const std::string& name, Place place,
                           const std::string& caption, OptionStyle style) {
  auto* radio = new OptionWidget(Q(caption), in.host());
  attach(radio, name, place, style.font);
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
    if (!on) return;
    if (!radio->isVisibleTo(radio->window())) {
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
      return;
    }
    RunHandler(radio, radio->property(kClick).value<Handler>().run);
  });
  QObject::connect(radio, &QAbstractButton::clicked, radio, [radio] {
    if (!radio->takeClickChanged()) RunHandler(radio, radio->property(kClick).value<Handler>().run);
  });
}

bool OptionButton::value() const {
  return static_cast<QRadioButton*>(widget_)->isChecked();
}

void OptionButton::setValue(bool value) {
  auto* radio = static_cast<QRadioButton*>(widget_);
  if (value == radio->isChecked()) return;
  if (value) {
    if (!visible()) return;   // a hidden option holds no selection
    radio->setChecked(true);  // clears the rest of the group, then runs Click
    ThrowPending();
  } else {
    // An exclusive group refuses to clear its selected member; it stays exclusive
    // otherwise, so that screen readers announce a radio button.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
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
    attach(new QLineEdit(in.host()), name, place, style.font);
  }
  setText(text);
}

void TextBox::setText(const std::string& text) {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
    edit->setPlainText(Q(text).replace("\r\n", "\n"));
  } else {
    static_cast<QLineEdit*>(widget_)->setText(Q(text));
  }
}

std::string TextBox::text() const {
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
    return S(edit->toPlainText().replace("\n", "\r\n"));
  return S(static_cast<QLineEdit*>(widget_)->text());
}

// ---- Form ----

Form::Form(const std::string& name, const std::string& caption, int clientWidth, int clientHeight) {
  auto* window = new FormWidget;
  window->setProperty(kForm, true);
  window->setObjectName(Q(name));
  window->setWindowTitle(Q(caption));
  window->resize(Px(clientWidth), Px(clientHeight));
  window->onClose = [this] {
    if (closed_) closed_();
  };
  host_ = window;
}

Form::~Form() {
  if (QCoreApplication::instance()) delete host_;
}

void Form::show() {
  if (!host_->isVisible()) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame(QPoint(), host_->size());
    frame.moveCenter(screen.center());
    host_->move(frame.topLeft());
  }
  host_->setWindowState(host_->windowState() & ~Qt::WindowMinimized);
  host_->show();
  host_->raise();
  host_->activateWindow();
}

void Form::close() {
  host_->close();
}

bool Form::isOpen() const {
  return host_->isVisible();
}

void Form::setTabOrder(const std::vector<const Control*>& order) {
  QWidget* previous = nullptr;
  for (const Control* control : order) {
    QWidget* widget = control->widget();
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void Form::setFocus(const Control& control) {
  control.widget()->setFocus();
}

// ---- FormSlot ----

FormSlot::FormSlot(Factory factory) : factory_(std::move(factory)) {}
FormSlot::~FormSlot() = default;

void FormSlot::show() {
  if (form_ && form_->isOpen()) {
    form_->show();
    return;
  }
  form_.reset();
  std::unique_ptr<Form> form = factory_();
  {
    Nesting loading;    // what its handlers throw reaches the caller
    form->Form_Load();  // may throw: the half-built window dies here, unseen
    ThrowPending();
  }
  Form* raw = form.get();
  // Destroyed once the close has been handled, never inside its own handler.
  raw->closed_ = [this, raw, alive = std::weak_ptr<int>(alive_)] {
    QTimer::singleShot(0, [this, raw, alive] {
      if (!alive.expired() && form_.get() == raw && !raw->isOpen()) form_.reset();
    });
  };
  form_ = std::move(form);
  form_->show();
}

// ---- Messages and the end ----

void ShowError(Form& owner, const std::string& title, const std::string& message) {
  ShowBox(owner.window(), Q(title), Q(message));
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  std::swap(reporter, errorReporter);
  return reporter;
}

void EndProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QCoreApplication::exit(0);
}

// ---- Application ----

struct Application::Impl {
  DisplayWatch watch;  // before the application, which opens the display
  QApplication application;
  Impl(int& argc, char** argv, NoDisplay noDisplay)
      : watch(std::move(noDisplay)), application(argc, argv) {
    watch.Opened();
  }
};

Application::Application(int& argc, char** argv, NoDisplay noDisplay)
    : impl_(std::make_unique<Impl>(argc, argv, std::move(noDisplay))) {
  AnnounceIdentity();
  // Fusion paints a button's own colour, which the games rely on.
  QApplication::setStyle(new Style(QStyleFactory::create("Fusion")));
  QAccessible::installFactory(AccessibleForm);
  // The system's sans-serif at 8 points, semi-condensed so that captions take
  // the widths the layouts were drawn for.
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  font.setStretch(QFont::SemiCondensed);
  QApplication::setFont(font);
}

Application::~Application() = default;

int Application::exec() {
  return QApplication::exec();
}

// ---- Locale ----

NumberFormat UserNumberFormat() {
  const QLocale locale = QLocale::system();
  return {S(locale.decimalPoint()), S(locale.groupSeparator())};
}

}  // namespace ui
