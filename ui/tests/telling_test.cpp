// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What windows tell, as both back ends queue it: the order, the name a value
// has when it is told, blanks and repeats left unsaid, white space folded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "detail/telling.h"

namespace {

using ui::detail::Fresh;
using ui::detail::Simplified;
using ui::detail::Telling;
using Texts = std::vector<std::string>;

TEST(UiTelling, TextsAreToldInOrderEachValueUnderTheNameItHasWhenTold) {
  Telling telling;
  EXPECT_FALSE(telling.presented());
  std::string label = "Score :";
  telling.add("Je réfléchis !!");
  telling.add("12", [&label] { return label; });
  telling.add("  \t ");
  telling.add("J'ai joué  + 3");
  label = "Votre score :";  // renamed within the same handler
  telling.addFirst("Carré Magique");
  EXPECT_TRUE(telling.present());
  EXPECT_FALSE(telling.present());
  EXPECT_EQ(telling.take(),
            (Texts{"Carré Magique", "Je réfléchis !!", "Votre score : 12", "J'ai joué + 3"}));
  EXPECT_TRUE(telling.empty());
  EXPECT_EQ(telling.take(), Texts{});
}

TEST(UiTelling, ANewTextIsToldUnlessBlankOrTheOneToldBefore) {
  std::string told;
  EXPECT_FALSE(Fresh(told, ""));
  EXPECT_TRUE(Fresh(told, "Gagné"));
  EXPECT_FALSE(Fresh(told, "Gagné"));
  EXPECT_FALSE(Fresh(told, " "));  // blank, but remembered:
  EXPECT_TRUE(Fresh(told, "Gagné"));
  EXPECT_EQ(told, "Gagné");
}

TEST(UiTelling, WhiteSpaceFoldsAsTheDesktopsToolkitFoldsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"  a \t\r\n b  ", "a b"},
      {"Je réfléchis\u00a0!!", "Je réfléchis !!"},         // no-break space
      {"12\u202f345\u2009points\u3000", "12 345 points"},  // narrow and thin spaces
      {"\u2028\u2029x\u0085", "x"},                        // line and paragraph ends
      {"l\u2019As", "l\u2019As"},                          // a quote shares the space's first bytes
      {"", ""},
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(Simplified(text), folded) << text;
}

}  // namespace
