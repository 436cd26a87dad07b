// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Captions, as both back ends read them: the access key "&" marks, "&&" an
// ampersand, and the caption without its marks.

#include <gtest/gtest.h>

#include <string>

#include "detail/captions.h"

namespace {

struct Case {
  std::string caption;
  char key;
  std::string read;
};

TEST(UiCaptions, TheMarkedLetterIsTheKeyAndTheMarksAreNotRead) {
  const Case cases[] = {
      {"&Valider", 'v', "Valider"},
      {"Nouvelle &partie", 'p', "Nouvelle partie"},
      {"Sans clé", 0, "Sans clé"},
      {"Pile && face", 0, "Pile & face"},
      {"Pile && &face", 'f', "Pile & face"},
      {"&&&x", 'x', "&&x"},  // as the desktop's toolkit reads it
      {"Fin&", 0, "Fin"},
      {"&1 joueur", '1', "1 joueur"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ui::detail::AccessKey(c.caption), c.key);
    EXPECT_EQ(ui::detail::WithoutAmpersands(c.caption), c.read);
  }
}

TEST(UiCaptions, TheKeyIsFoundWhereTheMarkPointsSoThePageCanUnderlineIt) {
  EXPECT_EQ(ui::detail::AccessKeyAt("Pile && &face"), 9u);
  EXPECT_EQ(ui::detail::AccessKeyAt("&Valider"), 1u);
  EXPECT_EQ(ui::detail::AccessKeyAt("Pile && face"), std::string::npos);
}

}  // namespace
