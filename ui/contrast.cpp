// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Colours: a fixed colour's channels, and text kept
// readable by the contrast ratio of WCAG 2.

#include <algorithm>
#include <cmath>

#include "detail/contrast.h"

namespace ui::detail {

namespace {

double Luminance(Rgb8 c) {
  auto canal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red) + 0.7152 * canal(c.green) + 0.0722 * canal(c.blue);
}

double Contrast(Rgb8 a, Rgb8 b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

Rgb8 FixedRgb(Colour colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

Ink ReadableInk(Rgb8 back, std::optional<Rgb8> wanted) {
  if (wanted && Contrast(back, *wanted) >= 4.5) return Ink::Wanted;
  return Contrast(back, {0, 0, 0}) >= Contrast(back, {255, 255, 255}) ? Ink::Black : Ink::White;
}

}  // namespace ui::detail
