// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number conventions: number texts, reading numbers back, rounding.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Echec.h"
#include "Essai.h"
#include "Nombres.h"

namespace {

// The French format as a French desktop gives it: comma, narrow no-break space.
const FormatNombre kFrancais{",", "\u202F"};
// A point for decimals and a comma between digit groups.
const FormatNombre kAnglais{".", ","};

// Under the French format; the fixture restores the usual one afterwards.
class Nombres : public Essai {
 protected:
  void SetUp() override { DefinirFormatUtilisateur(kFrancais); }
};

// TexteNombre puts a space for the sign of a non-negative number, a point, no 0 before it and an E
// exponent; TexteCourt drops that space, uses the user's decimal separator and keeps the 0.
// Doubles keep 15 significant digits and singles 7, so 12345678 as a float becomes 1.234568E+07;
// an empty Valeur gives " 0" and "".
TEST_F(Nombres, TexteNombreAndTexteCourt) {
  struct Cas {
    Valeur valeur;
    const char* nombre;
    const char* court;
  };
  const Cas cas[] = {
      {std::int16_t{5}, " 5", "5"},
      {std::int16_t{0}, " 0", "0"},
      {std::int16_t{-3}, "-3", "-3"},
      {123, " 123", "123"},
      {-618, "-618", "-618"},
      {0.5, " .5", "0,5"},
      {-0.5, "-.5", "-0,5"},
      {57.0f, " 57", "57"},
      {2.5, " 2.5", "2,5"},
      {1e15, " 1E+15", "1E+15"},
      {1.5e-5, " 1.5E-05", "1,5E-05"},
      {0.0001, " .0001", "0,0001"},
      {123456789012345.0, " 123456789012345", "123456789012345"},
      {0.1 + 0.2, " .3", "0,3"},  // rounded to 15 significant digits
      {1.0f / 3.0f, " .3333333", "0,3333333"},
      {12345678.0f, " 1.234568E+07", "1,234568E+07"},  // 7 digits for a single real
      {-2.5e-5f, "-2.5E-05", "-2,5E-05"},
      {Valeur(), " 0", ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TexteNombre(c.valeur), c.nombre) << c.court;
    EXPECT_EQ(TexteCourt(c.valeur), c.court) << c.nombre;
  }
  // A text Valeur passes through TexteCourt unchanged but makes TexteNombre throw.
  EXPECT_EQ(TexteCourt(Valeur("abc")), "abc");
  EXPECT_THROW(TexteNombre(Valeur("abc")), Echec);
  EXPECT_EQ(TexteNombre(7), " 7");
  EXPECT_EQ(TexteCourt(-40000LL), "-40000");
}

TEST_F(Nombres, TexteCourtFollowsTheUserFormat) {
  DefinirFormatUtilisateur(kAnglais);
  EXPECT_EQ(TexteCourt(0.5), "0.5");
  EXPECT_EQ(TexteCourt(1234.5), "1234.5");  // never grouped
}

// Spaces, tabs and newlines are skipped even between digits, and a comma ends the number. &H and
// &O read hexadecimal and octal: four hex digits give a 16-bit value (&HFFFF is -1), five give 32
// bits (&H10000 is 65536). A result below the double range reads as 0, not as an error.
TEST_F(Nombres, ValeurTexteReadsTheLongestNumericBeginning) {
  // Below the range once the exponent is weighed against the digits: 1e-328.
  const std::string infime = "1" + std::string(972, '0') + "e-1300";
  struct Cas {
    std::string texte;
    double attendu;
  };
  const Cas cas[] = {
      {"  12abc", 12},    {"1 2 3", 123},     {"12,5", 12}, {"12.5", 12.5}, {"", 0},
      {"abc", 0},         {"-5", -5},         {"1e2", 100}, {"&H1F", 31},   {"&HFFFF", -1},
      {"&hFFFFFFFF", -1}, {"&H10000", 65536}, {"&O17", 15}, {"\t4\n2", 42}, {"+7x", 7},
      {"1e", 1},          {".5", 0.5},        {"-", 0},     {"55abc", 55},  {"1e-999", 0},
      {infime, 0},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(ValeurTexte(c.texte), c.attendu) << c.texte;
}

TEST_F(Nombres, ValeurTexteBaseFormsIgnoreLeadingZeros) {
  const std::string zeros(22, '0');
  struct Cas {
    std::string texte;
    double attendu;
  };
  // Twenty-two leading zeros change nothing: the padded &H...FFFFFFFF still reads -1, as
  // &hFFFFFFFF does.
  const Cas cas[] = {
      {"&O" + zeros + "1", 1},
      {"&H" + zeros + "1", 1},
      {"&H" + zeros + "FFFFFFFF", -1},
      {"&O" + zeros + "37777777777", -1},
      // The 16/32-bit choice still follows the digits written.
      {"&H0FFFF", 65535},
      {"&O00177777", -1},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(ValeurTexte(c.texte), c.attendu) << c.texte;
}

// &O40000000000 is 4 * 8^10 = 2^32 and &O2000000000000000000000 is 2 * 8^21 = 2^64; 2 followed by
// 1308 zeros is 2e1308, times 1e-1000 gives 2e308, and 0.(891 zeros)2 is 2e-892, times 1e1200
// gives 2e308 again.
TEST_F(Nombres, ValeurTexteOverflows) {
  // Past the double range, long numbers included (2e308 twice, 1e900000 and
  // 1e899999: their exponents weighed against their digits), and past 32 bits
  // in the base forms (2^32 and 2^64 among them: nothing wraps around to a
  // small value).
  for (const std::string& texte : std::vector<std::string>{
           "1e999", "&H100000000", "&O40000000000", "&O2000000000000000000000",
           "&H10000000000000000", "&H000000000100000000", "2" + std::string(1308, '0') + "e-1000",
           "0." + std::string(891, '0') + "2e1200", "." + std::string(99999, '0') + "1e1000000",
           "." + std::string(100000, '0') + "1e1000000"}) {
    // Try and catch rather than EXPECT_THROW, so the kind of Echec is checked too; messages cut
    // texts to 40 characters, some being 100000 long.
    try {
      ValeurTexte(texte);
      ADD_FAILURE() << "no overflow for " << texte.substr(0, 40) << " (" << texte.size() << ")";
    } catch (const Echec& e) {
      EXPECT_EQ(e.genre(), Echec::Genre::Depassement) << texte.substr(0, 40);
    }
  }
}

// The whole text, spaces around it aside, must be one number in the user format: under the French
// one only the narrow no-break space groups digits (U+00A0 is refused) and a point is refused;
// every refusal is TypeIncompatible.
TEST_F(Nombres, ValeurStricteWantsAWholeNumberInTheUserFormat) {
  EXPECT_DOUBLE_EQ(ValeurStricte("123"), 123);
  EXPECT_DOUBLE_EQ(ValeurStricte(" 12,5 "), 12.5);
  EXPECT_DOUBLE_EQ(ValeurStricte("-1\u202F234,5"), -1234.5);
  EXPECT_DOUBLE_EQ(ValeurStricte("1,5E-05"), 1.5e-5);
  for (const char* texte : {"1.5", "", "  ", "12a", "a12", "1\u00A0234", "1e", ",", "--1"}) {
    try {
      ValeurStricte(texte);
      ADD_FAILURE() << "read " << texte;
    } catch (const Echec& e) {
      EXPECT_EQ(e.genre(), Echec::Genre::TypeIncompatible) << texte;
    }
  }
  DefinirFormatUtilisateur(kAnglais);
  EXPECT_DOUBLE_EQ(ValeurStricte("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ValeurStricte("1,234"), 1234);
}

TEST_F(Nombres, ArrondiEntierRoundsHalvesToEvenWithin16Bits) {
  struct Cas {
    double x;
    std::int16_t attendu;
  };
  const Cas cas[] = {{2.5, 2},           {3.5, 4},  {-2.5, -2}, {32767.4, 32767},
                     {-32768.4, -32768}, {0.49, 0}, {-0.5, 0},  {7, 7}};
  for (const Cas& c : cas) EXPECT_EQ(ArrondiEntier(c.x), c.attendu) << c.x;
  EXPECT_EQ(ArrondiEntier(Valeur()), 0);
  for (double x : {32767.5, -32768.6, 1e300, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(ArrondiEntier(x), Echec) << x;
  EXPECT_EQ(ArrondiEntier32(2147483647.4), 2147483647);
  EXPECT_THROW(ArrondiEntier32(2147483647.5), Echec);
}

// Rounds toward minus infinity, so -2.5 gives -3; a Valeur keeps its kind (an empty one comes back
// as Entier16), and a text throws even when it holds a number.
TEST_F(Nombres, PartieEntiereRoundsDownAndKeepsTheKind) {
  EXPECT_EQ(PartieEntiere(2.7), 2);
  EXPECT_EQ(PartieEntiere(-2.7), -3);
  EXPECT_EQ(PartieEntiere(-2.5), -3);
  EXPECT_EQ(PartieEntiere(-2.0), -2);
  EXPECT_EQ(PartieEntiere(std::int16_t{7}), 7);
  EXPECT_EQ(PartieEntiere(Valeur(std::int16_t{7})).genre(), Valeur::Genre::Entier16);
  EXPECT_EQ(PartieEntiere(Valeur(2.5f)), Valeur(2.0f));
  EXPECT_EQ(PartieEntiere(Valeur(2.5f)).genre(), Valeur::Genre::Simple);
  EXPECT_EQ(PartieEntiere(Valeur()).genre(), Valeur::Genre::Entier16);
  EXPECT_EQ(PartieEntiere(Valeur(-2.5)), Valeur(-3.0));
  EXPECT_EQ(PartieEntiere(Valeur(-2.5)).genre(), Valeur::Genre::Double);
  EXPECT_EQ(PartieEntiere(Valeur(-40000)), Valeur(-40000));
  EXPECT_EQ(PartieEntiere(Valeur(-40000)).genre(), Valeur::Genre::Entier32);
  EXPECT_THROW(PartieEntiere(Valeur("2.5")), Echec);
}

TEST_F(Nombres, LongueurTexteCountsCharactersNotBytes) {
  // égalité is 9 bytes in UTF-8, each é taking two.
  EXPECT_EQ(LongueurTexte("égalité"), 7u);
}

}  // namespace
