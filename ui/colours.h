#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// Colours as windows give them: &H00BBGGRR for a fixed colour, &H800000nn for
// the system colour nn; and the back colour a control was given.

#include <cstdint>

#include "native.h"

namespace ui {

// &H00BBGGRR for a fixed colour, &H800000nn for the system colour nn.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}
constexpr Colour SystemColour(int index) {
  return 0x80000000u | static_cast<Colour>(index);
}
constexpr Colour ScrollBars = SystemColour(0);
constexpr Colour Desktop = SystemColour(1);
constexpr Colour ActiveTitleBar = SystemColour(2);
constexpr Colour ActiveTitleBarText = SystemColour(9);

// The back colour given to the control shown by `widget`, for code that finds
// controls by name, as tests do; the button face when none was given.
Colour BackColorOf(const Widget* widget);

}  // namespace ui
