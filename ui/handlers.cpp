// Handlers on the toolkit: how they nest, and how a failure that escapes one
// is kept until the toolkit has returned, then told once.

#include <QMessageBox>
#include <QWidget>
#include <exception>
#include <string>
#include <utility>

#include "detail/handlers.h"
#include "forms.h"

namespace ui {
namespace {

int handlerDepth = 0;
std::exception_ptr pending;
ErrorReporter errorReporter;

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
  detail::ShowBox(widget->window(), widget->window()->windowTitle(),
                  QString::fromStdString(message));
}

}  // namespace

namespace detail {

Nesting::Nesting() {
  ++handlerDepth;
}
Nesting::~Nesting() {
  --handlerDepth;
}

void ShowBox(QWidget* owner, const QString& title, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, owner);
  box->setObjectName("MessageErreur");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();  // never waits: the window stays usable once the box is read
}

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

void ThrowPending() {
  if (pending) std::rethrow_exception(std::exchange(pending, nullptr));
}

}  // namespace detail

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  std::swap(reporter, errorReporter);
  return reporter;
}

}  // namespace ui
