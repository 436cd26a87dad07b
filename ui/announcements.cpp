// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told beyond the focus: each new text of a window's
// message line, the values that change with a move, and the names boxes take
// from the label beside them.
//
// Screen readers drop the text changes of a label that has not the focus, and
// this toolkit has no announcement of its own. What they do speak is an object
// with the notification role that becomes showing, reading its name when they
// reach the event, which may be well after it was sent. So every text told is a
// fresh object whose name never changes, shown inside an object with the status
// bar role (which spares the listener the word "notification"); both have no
// size, so nothing drawn changes.

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <deque>
#include <utility>
#include <vector>

#include "controls.h"
#include "detail/announcements.h"
#include "detail/properties.h"
#include "detail/units.h"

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
// handler that set it is done, and never before the window has been presented.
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
  }

  static Announcer* Of(QWidget* control) {
    QWidget* window = control->window();
    auto* announcer = qobject_cast<QObject*>(window->property(kAnnouncer).value<QObject*>());
    if (announcer) return static_cast<Announcer*>(announcer);
    auto* made = new Announcer(window);
    window->setProperty(kAnnouncer, QVariant::fromValue<QObject*>(made));
    return made;
  }

  void queue(const QString& text) {
    pending_.push_back(text);
    schedule();
  }

  void watch(QWidget* control) { watched_.emplace_back(control); }

  // After the handler that is running, or once the window is presented.
  void schedule() {
    if (!presented_ || scheduled_) return;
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
    if (object == window_ && !presented_) {
      if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { present(); });
      else if (event->type() == QEvent::Show)
        QTimer::singleShot(kPresentedAfterMs, this, [this] { present(); });
    }
    return false;
  }

 private:
  void present() {
    if (presented_) return;
    presented_ = true;
    tellPending();
  }

  void tellPending() {
    for (const QString& text : std::exchange(pending_, {})) tell(text);
    for (const QPointer<QWidget>& control : watched_) {
      // Only what the program set: what the player types is heard as typed.
      if (!control || !control->property(kChanged).toBool()) continue;
      control->setProperty(kChanged, false);
      const QString now = TextOf(control);
      if (now == control->property(kTold).toString()) continue;
      control->setProperty(kTold, now);
      if (now.trimmed().isEmpty()) continue;
      const QString name = NameOf(control);
      tell(name.isEmpty() ? now : name + ' ' + now);
    }
  }

  void tell(const QString& text) {
    auto* note = new QWidget(bar_);
    note->setProperty(kAnnouncementRole, static_cast<int>(QAccessible::Notification));
    note->setAccessibleName(text.simplified());
    note->setGeometry(0, 0, 0, 0);
    note->show();
    notes_.emplace_back(note);
    while (notes_.size() > kKept) {
      if (notes_.front()) notes_.front()->deleteLater();
      notes_.pop_front();
    }
  }

  QWidget* window_;
  QWidget* bar_;
  QStringList pending_;
  std::vector<QPointer<QWidget>> watched_;
  std::deque<QPointer<QWidget>> notes_;
  bool presented_ = false;
  bool scheduled_ = false;
};

}  // namespace

void detail::TextSet(QWidget* control) {
  if (control->property(kMessageLine).toBool()) {
    const QString text = TextOf(control);
    // A text identical to the one before is not told again.
    if (text == control->property(kTold).toString()) return;
    control->setProperty(kTold, text);
    if (!text.trimmed().isEmpty()) Announcer::Of(control)->queue(text);
    return;
  }
  if (control->property(kTellAs).isValid()) {
    control->setProperty(kChanged, true);
    Announcer::Of(control)->schedule();
  }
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
  Announcer::Of(widget_)->watch(widget_);
}

}  // namespace ui
