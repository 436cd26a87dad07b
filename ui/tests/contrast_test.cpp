// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which text colour both back ends paint on a back colour: the one wanted when
// it reads at 4.5:1, else black or white.

#include <gtest/gtest.h>

#include <optional>

#include "detail/contrast.h"

namespace {

using ui::detail::FixedRgb;
using ui::detail::Ink;
using ui::detail::ReadableInk;
using ui::detail::Rgb8;

TEST(UiContrast, TheWantedColourOnlyWhereItReadsElseBlackOrWhite) {
  struct Case {
    Rgb8 back;
    std::optional<Rgb8> wanted;
    Ink ink;
  };
  const Rgb8 white{255, 255, 255}, black{0, 0, 0}, face{0xef, 0xef, 0xef};
  const Case cases[] = {
      {face, std::nullopt, Ink::Black},
      {{128, 0, 0}, std::nullopt, Ink::White},
      {white, Rgb8{0, 0, 128}, Ink::Wanted},        // navy reads on white
      {white, Rgb8{255, 0, 0}, Ink::Black},         // red on white is 4.0:1
      {black, Rgb8{255, 0, 0}, Ink::Wanted},        // 5.25:1 on black
      {black, Rgb8{0, 0, 255}, Ink::White},         // 2.4:1 on black
      {{118, 118, 118}, std::nullopt, Ink::Black},  // near the middle, black contrasts more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.back.red << "," << c.back.green << "," << c.back.blue);
    EXPECT_EQ(ReadableInk(c.back, c.wanted), c.ink);
  }
}

TEST(UiContrast, AFixedColourIsReadBlueGreenRedFromTheHighByte) {
  const Rgb8 rgb = FixedRgb(0x00336699u);
  EXPECT_EQ(rgb.red, 0x99);
  EXPECT_EQ(rgb.green, 0x66);
  EXPECT_EQ(rgb.blue, 0x33);
}

}  // namespace
