#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// Option buttons: the option buttons of one frame form a group, and the way
// each one runs its Click.

#include <functional>
#include <optional>
#include <string>

#include "colours.h"
#include "controls.h"

namespace ui {

struct OptionStyle {
  Font font;
  std::optional<Colour> backColor;
  std::optional<Colour> foreColor;
};

// An option button; the option buttons of one frame form a group.
// setValue(true) on a member not selected selects it, clears the others and
// runs its Click before returning; on the selected member, or a hidden one, it
// does nothing. setValue(false) clears it and runs nothing. A user's click runs
// Click, also on the member already selected; so does any other way of
// selecting it (keys, assistive technology), once.
class OptionButton : public Control {
 public:
  OptionButton(Container& in, const std::string& name, Place place, const std::string& caption,
               OptionStyle style = {});
  bool value() const;
  void setValue(bool value);
  Colour backColor() const;
  void setBackColor(Colour colour);
  void onClick(std::function<void()> handler);
};

}  // namespace ui
