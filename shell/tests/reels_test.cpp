// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback conversions of reals against the standard library's, value by
// value: edge cases, then a large seeded sample of every kind of double.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "Reels.h"

namespace {

#if defined(__cpp_lib_to_chars)

// The reference text: std::to_chars in scientific form with the given count of digits after the
// point.
std::string Standard(double x, int decimales) {
  char tampon[400];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, decimales)
          .ptr;
  return std::string(tampon, fin);
}

// The float overload rounds from the float itself, so float texts are compared with the float's
// own reference.
std::string Standard(float x, int decimales) {
  char tampon[400];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, decimales)
          .ptr;
  return std::string(tampon, fin);
}

// Both readers on one text: the same verdict and, when read, the same bits.
void MemeLecture(const std::string& texte) {
  // Both start at -1.5: from_chars leaves its value untouched on an error, so comparing bits also
  // checks that LireRepli leaves its own untouched in the same cases.
  double attendu = -1.5, lu = -1.5;
  const auto erreurAttendue =
      std::from_chars(texte.data(), texte.data() + texte.size(), attendu).ec;
  const auto erreur = reels::LireRepli(texte, lu);
  ASSERT_EQ(erreur, erreurAttendue) << texte;
  // Comparing bits tells -0 from 0, which == would not.
  ASSERT_EQ(std::bit_cast<std::uint64_t>(lu), std::bit_cast<std::uint64_t>(attendu)) << texte;
}

// Ties for rounding (2.5, 9.5, 99.5, 999999999999999.5), values just off a round one, and the ends
// of the double and float ranges, subnormals included.
const double kBords[] = {0.0,
                         1.0,
                         0.1,
                         0.5,
                         2.5,
                         9.5,
                         99.5,
                         350.0000000000001,
                         1.0 / 3,
                         2.0 / 3,
                         123456789012345.5,
                         999999999999999.5,
                         9.9999999999999995e22,
                         1e15,
                         1e16,
                         1e-5,
                         0.00015,
                         std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::epsilon(),
                         static_cast<double>(std::numeric_limits<float>::max()),
                         static_cast<double>(std::numeric_limits<float>::min())};

// Each edge value at 0 to 17 decimals, also narrowed to float where that stays finite: the largest
// double becomes infinity and is skipped.
TEST(Reels, TextsMatchTheStandardOnesAtEdges) {
  for (const double x : kBords)
    for (int decimales = 0; decimales <= 17; ++decimales) {
      ASSERT_EQ(reels::ScientifiqueRepli(x, decimales), Standard(x, decimales)) << x;
      const float f = static_cast<float>(x);
      if (std::isfinite(f)) {
        ASSERT_EQ(reels::ScientifiqueRepli(f, decimales), Standard(f, decimales)) << f;
      }
    }
}

TEST(Reels, ReadingsMatchTheStandardOnesAtEdges) {
  // The readers' hard spots: just past the largest double, either side of half the smallest
  // subnormal, 9007199254740993 (2^53 + 1, halfway between two doubles), 1 plus half an ulp,
  // overflow by exponent, and long leading zeros.
  const char* const textes[] = {"0",
                                "-0",
                                "1",
                                "0.1",
                                "1e308",
                                "1.7976931348623157e308",
                                "1.7976931348623159e308",
                                "1e309",
                                "-1e309",
                                "2e-308",
                                "2.2250738585072011e-308",
                                "4.9e-324",
                                "2.4703282292062327e-324",
                                "2.4703282292062328e-324",
                                "1e-400",
                                "0e999",
                                "0.000000000000000000000000000000001e-300",
                                "123456789012345678901234567890",
                                "9007199254740993",
                                "1.00000000000000011102230246251565",
                                "350.0000000000001",
                                "000000000000000000000001.5e0",
                                "1e-0",
                                "99999999999999999999e288"};
  for (const char* texte : textes) MemeLecture(texte);
}

// The Qt desktop program sets the C library's locale from the environment:
// a comma as decimal point must change neither conversion.
TEST(Reels, TheCLocaleChangesNothing) {
  // The name is kept so the locale can be set back; both conversions run under the comma locale,
  // and it is restored before any check.
  const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::string texte = reels::ScientifiqueRepli(2.5, 3);
  double lu = 0;
  const auto erreur = reels::LireRepli("2.5", lu);
  std::setlocale(LC_NUMERIC, avant.c_str());
  EXPECT_EQ(texte, "2.500e+00");
  EXPECT_EQ(erreur, std::errc{});
  EXPECT_EQ(lu, 2.5);
}

// Every kind of double: random bit patterns (subnormals, huge and tiny
// magnitudes), whole numbers and short decimals as the games make them.
TEST(Reels, ASeededSampleMatchesTheStandardOnes) {
  // A fixed seed gives the same sample on every run.
  std::mt19937_64 hasard(20261213);
  std::uniform_int_distribution<int> precision(0, 17);
  for (int i = 0; i < 200000; ++i) {
    double x = std::bit_cast<double>(hasard());
    // One round in three is a 52-bit integer divided by 1000, one in three a signed 32-bit
    // integer, the rest raw bits.
    if (i % 3 == 1) x = static_cast<double>(static_cast<std::int64_t>(hasard() >> 12)) / 1000;
    if (i % 3 == 2) x = static_cast<double>(static_cast<std::int32_t>(hasard()));
    // Raw bits can give NaN or infinity; these are skipped.
    if (!std::isfinite(x)) continue;
    // Odd rounds use 14 decimals, even ones a random count from 0 to 17.
    const int decimales = i % 2 ? 14 : precision(hasard);
    // The fallback writes no sign: its text is compared with the reference text of |x|.
    ASSERT_EQ(reels::ScientifiqueRepli(x, decimales), Standard(std::fabs(x), decimales)) << x;
    const float f = static_cast<float>(x);
    if (std::isfinite(f)) {
      ASSERT_EQ(reels::ScientifiqueRepli(f, 6), Standard(std::fabs(f), 6)) << f;
    }
    // What the readers meet: the shortest text of x, a rounded one, and
    // digits with an exponent anywhere across and past the range.
    MemeLecture(Standard(x, 16));
    MemeLecture(Standard(x, decimales));
    std::string chiffres = std::to_string(hasard() % 100000000000ULL);
    // Up to eleven digits with an exponent from -400 to 399, on both sides of the double range.
    const int exposant = static_cast<int>(hasard() % 800) - 400;
    MemeLecture(chiffres + "e" + std::to_string(exposant));
    // The same digits as a negative fraction starting with 0.
    MemeLecture("-0." + chiffres + "e" + std::to_string(exposant));
  }
}

#else

TEST(Reels, TextsMatchTheStandardOnesAtEdges) {
  // Without to_chars for reals there is no reference to compare with.
  GTEST_SKIP() << "this standard library has no to_chars for reals: the fallback is the one used";
}

#endif

}  // namespace
