// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// What screen readers are told beyond the focus: each new text of a window's
// message line, the values that change with a move, and the names boxes take
// from the label beside them.
//
// Screen readers drop the text changes of a label that has not the focus, and
// Qt before 6.8 has no announcement. What they do speak is an object with the
// notification role that becomes showing, reading its name when they reach the
// event, which may be well after it was sent. So every text told is a fresh
// object whose name never changes, shown inside an object with the status bar
// role (where Orca 43 leaves out the word "notification"); both have no size,
// so nothing drawn changes. From Qt 6.8 each text is announced instead, and its
// object stays hidden: Orca 48 says a notification's role before every text.

#include <QAccessible>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "controls.h"
#include "detail/telling.h"
#include "forms.h"
#include "properties.h"
#include "running.h"
#include "telling.h"
#include "units.h"

namespace ui {
using namespace detail;

namespace {

// Kept alive long after they are shown, since a screen reader may reach the
// event late; older ones go.
constexpr std::size_t kKept = 32;
// When the window's activation never comes (no window manager), it is taken as
// presented after this long.
constexpr int kPresentedAfterMs = 1000;

QString TextOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
  return {};
}

// The name a watched value is told by: its own, else its label's caption.
QString NameOf(const QWidget* control) {
  const QString own = control->property(kTellAs).toString();
  if (!own.isEmpty()) return own;
  if (auto* label = qobject_cast<QLabel*>(control->property(kNamedAfter).value<QObject*>()))
    return label->text().simplified();
  return control->accessibleName();
}

// One per window: gathers what its controls have to say and tells it once the
// handler that set it is done, in the order it happened, and never before the
// window has been presented.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget* window) : QObject(window), window_(window) {
    bar_ = new QWidget(window);
    bar_->setObjectName("Annonces");
    bar_->setProperty(kAnnouncementRole, static_cast<int>(QAccessible::StatusBar));
    bar_->setGeometry(0, 0, 0, 0);
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar_->show();
    window->installEventFilter(this);
    // Made once the window is up (the first text of a window without a
    // message line): it has been presented already, or is about to be.
    if (window->isActiveWindow())
      telling_.present();
    else if (window->isVisible())
      QTimer::singleShot(kPresentedAfterMs, this, [this] { present(true); });
  }

  static Announcer* Of(QWidget* control) {
    QWidget* window = control->window();
    auto* announcer = qobject_cast<QObject*>(window->property(kAnnouncer).value<QObject*>());
    if (announcer) return static_cast<Announcer*>(announcer);
    auto* made = new Announcer(window);
    window->setProperty(kAnnouncer, QVariant::fromValue<QObject*>(made));
    return made;
  }

  void queue(const QString& text, QWidget* value = nullptr) {
    std::function<std::string()> name;
    if (value) name = [value = QPointer<QWidget>(value)] { return value ? S(NameOf(value)) : ""; };
    telling_.add(S(text), std::move(name));
    schedule();
  }

  bool untold() const { return scheduled_ || !telling_.empty(); }

  // After the handler that is running, or once the window is presented.
  void schedule() {
    if (!telling_.presented() || scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
      scheduled_ = false;
      tellPending();
    });
  }

 protected:
  // Texts set while the window loads wait for its title to be told, which the
  // screen reader does when the window becomes active.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == window_ && !telling_.presented()) {
      if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { present(false); });
      else if (event->type() == QEvent::Show)
        QTimer::singleShot(kPresentedAfterMs, this, [this] { present(true); });
    }
    return false;
  }

 private:
  // Never activated (no window manager), the window is never announced by the
  // screen reader: its title is told first.
  void present(bool unannounced) {
    if (!telling_.present()) return;
    if (unannounced) telling_.addFirst(S(window_->windowTitle()));
    tellPending();
  }

  void tellPending() {
    if (telling_.empty()) return;
    // The status bar holds what the last step told, which is what a screen
    // reader's status bar command reads back; earlier notes stay alive, hidden.
    for (const QPointer<QWidget>& note : notes_)
      if (note) note->hide();
    QStringList step;
    for (const std::string& text : telling_.take()) {
      tell(Q(text));
      step << Q(text);
    }
    // What the status bar command reads: the notes have no size, so a screen
    // reader finds none of them on screen, only the bar's name.
    QString said;
    for (const QString& text : step) {
      if (!said.isEmpty()) said += QStringLiteral(" ");
      said += text;
      if (!text.endsWith('.') && !text.endsWith('!') && !text.endsWith('?')) said += '.';
    }
    if (!said.isEmpty()) bar_->setAccessibleName(said);
  }

  void tell(const QString& text) {
    auto* note = new QWidget(bar_);
    note->setProperty(kAnnouncementRole, static_cast<int>(QAccessible::Notification));
    note->setAccessibleName(text);
    note->setGeometry(0, 0, 0, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said alone; a notification shown would be said after its role, every time.
    // Announced by the note itself: screen readers drop a burst of announcements
    // from one object, but keep whatever a notification sends.
    QAccessibleAnnouncementEvent announcement(note, text);
    QAccessible::updateAccessibility(&announcement);
#else
    note->show();
#endif
    notes_.emplace_back(note);
    while (notes_.size() > kKept) {
      if (notes_.front()) notes_.front()->deleteLater();
      notes_.pop_front();
    }
  }

  QWidget* window_;
  QWidget* bar_;
  Telling telling_;
  std::deque<QPointer<QWidget>> notes_;
  bool scheduled_ = false;
};

}  // namespace

void detail::TextSet(QWidget* control) {
  const bool message = control->property(kMessageLine).toBool();
  if (!message && !control->property(kTellAs).isValid()) return;
  const QString text = TextOf(control);
  std::string told = S(control->property(kTold).toString());
  const bool fresh = Fresh(told, S(text));
  control->setProperty(kTold, Q(told));
  if (fresh) Announcer::Of(control)->queue(text, message ? nullptr : control);
}

void detail::PrepareTelling(QWidget* control) {
  Announcer::Of(control);
}

void detail::Tell(QWidget* control, const QString& text) {
  Announcer::Of(control)->queue(text);
}

bool HasUntold(const QWidget* window) {
  auto* announcer = window->property(kAnnouncer).value<QObject*>();
  return announcer && static_cast<const Announcer*>(announcer)->untold();
}

void Label::setMessageLine() {
  widget_->setProperty(kMessageLine, true);
  widget_->setProperty(kTold, TextOf(widget_));
  Announcer::Of(widget_);
}

void Control::nameAfter(const Label& label) {
  // The toolkit names a box after the label whose buddy it is, following the
  // label's caption.
  static_cast<QLabel*>(label.widget())->setBuddy(widget_);
  widget_->setProperty(kNamedAfter, QVariant::fromValue<QObject*>(label.widget()));
}

void Control::tellChanges(const std::string& name) {
  widget_->setProperty(kTellAs, Q(name));
  widget_->setProperty(kTold, TextOf(widget_));
  Announcer::Of(widget_);
}

void Form::tell(const std::string& text) {
  Tell(host_, Q(text));
}

// F2: no window uses it, no control takes it (a letter would go into a text
// box), and the screen reader leaves every key without its own modifier alone.
void Form::onStateKey(std::function<std::string()> state) {
  PrepareTelling(host_);
  auto* key = new QShortcut(QKeySequence(Qt::Key_F2), host_);
  key->setContext(Qt::WindowShortcut);
  QWidget* window = host_;
  QObject::connect(key, &QShortcut::activated, window, [window, state = std::move(state)] {
    RunHandler(window, [window, &state] { Tell(window, Q(state())); });
  });
}

}  // namespace ui
