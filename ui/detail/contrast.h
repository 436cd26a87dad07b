#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// A fixed colour's red, green
// and blue, and which text colour reads on a back colour.

#include <optional>

#include "colours.h"

namespace ui::detail {

struct Rgb8 {
  int red = 0, green = 0, blue = 0;
};

// `colour` is a fixed one, &H00BBGGRR.
Rgb8 FixedRgb(Colour colour);

// The text colour wanted when it reads at 4.5:1 or better on `back`, else
// black or white, whichever contrasts more (black when they tie).
enum class Ink { Wanted, Black, White };
Ink ReadableInk(Rgb8 back, std::optional<Rgb8> wanted);

}  // namespace ui::detail
