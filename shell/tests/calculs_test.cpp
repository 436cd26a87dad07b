// Random draws: their range, their evenness, seeds and imposed draws.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Calculs.h"
#include "Essai.h"
#include "Nombres.h"

namespace {

using Calculs = Essai;

// Ninety thousand draws: each digit 1 to 9 expects 10000 within 1000, and 0 never comes since
// every number lies in [1, 10).
TEST_F(Calculs, DrawsStayInRangeAndCoverEachDigitEvenly) {
  AmorcerHasard(42);
  std::array<int, 10> compte{};
  const int tirages = 90000;
  for (int i = 0; i < tirages; ++i) {
    const float r = TirageUniforme();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    const double n = NombreAuHasard(1, 9);
    ASSERT_GE(n, 1.0);
    ASSERT_LT(n, 10.0);
    ++compte[static_cast<std::size_t>(PartieEntiere(n))];
  }
  EXPECT_EQ(compte[0], 0);
  for (int d = 1; d <= 9; ++d) EXPECT_NEAR(compte[d], tirages / 9, tirages / 90) << d;
}

TEST_F(Calculs, TheSameSeedGivesTheSameSequenceAndImposedDrawsComeFirst) {
  AmorcerHasard(7);
  const float a = TirageUniforme(), b = TirageUniforme();
  AmorcerHasard(7);
  EXPECT_EQ(TirageUniforme(), a);
  // The imposed 0 gives exactly 1; 0.99999994, the largest float below 1, gives a number whose
  // integer part is 9; neither uses up the seeded sequence.
  ImposerTirages({0.0f, 0.99999994f});
  EXPECT_EQ(NombreAuHasard(1, 9), 1.0);
  EXPECT_EQ(PartieEntiere(NombreAuHasard(1, 9)), 9.0);
  EXPECT_EQ(TirageUniforme(), b);  // the sequence resumes where it was
  AmorcerHasardDepuisHorloge();
  const float c = TirageUniforme();
  AmorcerHasardDepuisHorloge();
  EXPECT_NE(c, a);
}

}  // namespace
