// Windows on the toolkit: a form shown centred, the slot that loads it and
// destroys it once closed, messages over it, and the end of the program.

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "detail/handlers.h"
#include "detail/properties.h"
#include "detail/units.h"
#include "detail/widgets.h"
#include "forms.h"

namespace ui {
using namespace detail;

void detail::FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClose) onClose();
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

void EndProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QCoreApplication::exit(0);
}

}  // namespace ui
