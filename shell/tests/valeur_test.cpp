// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Valeur: the kinds arithmetic gives, widening, division and ordering.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "Echec.h"
#include "Valeur.h"

namespace {

using G = Valeur::Genre;

// Each row pairs a computed value with the kind and number it must have. The result takes the more
// precise operand kind and widens only when the exact result leaves that kind's range. For
// example, 32766 + 1 stays 16-bit, while -32768 - 1 = -32769 becomes 32-bit. Likewise, 2147483647
// + 1 becomes Double. Every division gives Double.
TEST(Valeur, ArithmeticTakesTheMorePreciseKindAndWidensInsteadOfOverflowing) {
  // The expected value is held as a double and compared with enDouble, so integer and floating
  // kinds are all checked on one scale.
  struct Cas {
    Valeur resultat;
    G genre;
    double valeur;
  };
  // 32000 fits in 16 bits, but its sum 64000 and its product 1024000000 do not; both fit under the
  // 32-bit limit of 2147483647.
  const std::int16_t grand = 32000;
  const Cas cas[] = {
      {Valeur(std::int16_t{2}) + Valeur(std::int16_t{3}), G::Entier16, 5},
      {Valeur(grand) + Valeur(grand), G::Entier32, 64000},
      {Valeur(grand) * Valeur(grand), G::Entier32, 1024000000},
      {Valeur(2147483647) + Valeur(1), G::Double, 2147483648.0},
      {Valeur(std::int16_t{2}) * Valeur(1.5f), G::Simple, 3},
      {Valeur(2) * Valeur(1.5f), G::Double, 3},  // 32-bit with single gives double
      {Valeur(3.0e38f) * Valeur(10.0f), G::Double, double{3.0e38f} * 10},
      {Valeur() + Valeur(std::int16_t{4}), G::Entier16, 4},
      {Valeur() - Valeur(), G::Entier16, 0},
      {Valeur(std::int16_t{9}) / Valeur(std::int16_t{3}), G::Double, 3},
      {Abs(Valeur(std::int16_t{-32768})), G::Entier32, 32768},
      {Abs(Valeur(-2.5f)), G::Simple, 2.5},
      {Valeur(std::int16_t{32766}) + Valeur(std::int16_t{1}), G::Entier16, 32767},
      {Valeur(std::int16_t{-32767}) - Valeur(std::int16_t{1}), G::Entier16, -32768},
      {Valeur(2147483646) + Valeur(1), G::Entier32, 2147483647},
      {Valeur(-2147483647) - Valeur(1), G::Entier32, -2147483648.0},
      {Valeur(std::int16_t{-32768}) - Valeur(std::int16_t{1}), G::Entier32, -32769},
      {Valeur(-2147483647 - 1) - Valeur(1), G::Double, -2147483649.0},
      {Valeur(1.5f) - Valeur(std::int16_t{4}), G::Simple, -2.5},
      {Valeur(0.5f) + Valeur(0.25f), G::Simple, 0.75},
      {Valeur(1.5f) * Valeur(2), G::Double, 3},  // either order
      {Valeur(3.0e38f) + Valeur(3.0e38f), G::Double, double{3.0e38f} * 2},
      {Valeur(std::int16_t{1}) + Valeur(0.5), G::Double, 1.5},
      {Valeur() / Valeur(std::int16_t{4}), G::Double, 0},
      {Valeur(3.0f) / Valeur(2.0f), G::Double, 1.5},
      {Abs(Valeur()), G::Entier16, 0},
      {Abs(Valeur(std::int16_t{-3})), G::Entier16, 3},
      {Abs(Valeur(-5)), G::Entier32, 5},
      {Abs(Valeur(-2147483647 - 1)), G::Double, 2147483648.0},
      {Abs(Valeur(-2.5)), G::Double, 2.5},
  };
  // The expected number is streamed with the kind check so that a failing row can be told apart.
  for (const Cas& c : cas) {
    EXPECT_EQ(c.resultat.genre(), c.genre) << c.valeur;
    EXPECT_DOUBLE_EQ(c.resultat.enDouble(), c.valeur);
  }
}

// These four need only some Echec: text in a sum, an integer divided by zero, 1e308 * 10 past the
// double limit near 1.8e308, and text asked of a number.
TEST(Valeur, FailuresAreReportedNotCrashed) {
  EXPECT_THROW(Valeur("a") + Valeur(1), Echec);
  EXPECT_THROW(Valeur(1) / Valeur(0), Echec);
  EXPECT_THROW(Valeur(1e308) * Valeur(10.0), Echec);
  EXPECT_THROW(Valeur(1).texte(), Echec);
  // Each with the kind of failure it is.
  struct Cas {
    const char* nom;
    std::function<void()> calcul;
    Echec::Genre genre;
  };
  // The empty value counts as zero, so empty / empty is a division by zero; 1e308 / 0.1 = 1e309
  // and -1e308 - 1e308 = -2e308 both leave the double range.
  const Cas cas[] = {
      {"1 - text", [] { Valeur(1) - Valeur("a"); }, Echec::Genre::TypeIncompatible},
      {"1 / text", [] { Valeur(1) / Valeur("a"); }, Echec::Genre::TypeIncompatible},
      {"|text|", [] { Abs(Valeur("a")); }, Echec::Genre::TypeIncompatible},
      {"text as a number", [] { Valeur("a").enDouble(); }, Echec::Genre::TypeIncompatible},
      {"empty / empty", [] { Valeur() / Valeur(); }, Echec::Genre::DivisionParZero},
      {"1e308 / 0.1", [] { Valeur(1e308) / Valeur(0.1); }, Echec::Genre::Depassement},
      {"-1e308 - 1e308", [] { Valeur(-1e308) - Valeur(1e308); }, Echec::Genre::Depassement},
  };
  // If calcul returns without throwing, ADD_FAILURE records the row's name and the loop goes on to
  // the next row.
  for (const Cas& c : cas) {
    try {
      c.calcul();
      ADD_FAILURE() << "no failure for " << c.nom;
    } catch (const Echec& e) {
      EXPECT_EQ(e.genre(), c.genre) << c.nom;
    }
  }
}

TEST(Valeur, Comparisons) {
  EXPECT_EQ(Valeur(std::int16_t{3}), Valeur(3.0));
  EXPECT_LT(Valeur(2), Valeur(2.5f));
  EXPECT_GT(Valeur(3.5), Valeur(std::int16_t{3}));
  // The empty value equals both 0 and empty text, yet 0 is below empty text, so equality with the
  // empty value does not carry over between them.
  EXPECT_EQ(Valeur(), Valeur(0));
  EXPECT_EQ(Valeur(), Valeur(""));
  EXPECT_EQ(Valeur(), Valeur());
  EXPECT_LT(Valeur("B"), Valeur("a"));  // by character code: case matters
  // A text that is a prefix of another sorts before it.
  EXPECT_LT(Valeur("ab"), Valeur("abc"));
  EXPECT_NE(Valeur("..."), Valeur(".."));
  EXPECT_LT(Valeur("e"), Valeur("é"));
  EXPECT_LT(Valeur(999), Valeur("1"));  // a number is less than any text
  EXPECT_LT(Valeur(0), Valeur(""));
}

}  // namespace
