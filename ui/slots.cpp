// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// The slot that holds one window of a kind: loaded when
// it is not open, else brought to the front, and destroyed once closed.

#include <utility>

#include "detail/backend.h"
#include "detail/running.h"
#include "forms.h"

namespace ui {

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
    detail::Nesting loading;  // what its handlers throw reaches the caller
    form->Form_Load();        // may throw: the half-built window dies here, unseen
    detail::ThrowPending();
  }
  Form* raw = form.get();
  // Destroyed once the close has been handled, never inside its own handler.
  raw->closed_ = [this, raw, alive = std::weak_ptr<int>(alive_)] {
    detail::Later([this, raw, alive] {
      if (!alive.expired() && form_.get() == raw && !raw->isOpen()) form_.reset();
    });
  };
  form_ = std::move(form);
  form_->show();
}

}  // namespace ui
