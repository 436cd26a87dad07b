#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number text, lenient and strict readings, roundings, and the user's number format.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "Valeur.h"

// Number text, readings and roundings shared by every game. Nothing here uses
// the C library's locale: the user's format is read once at start (by
// Demarrer) and kept in `FormatNombre`, which a test may set.
// Failures throw `Echec` (Echec.h).

struct FormatNombre {
  std::string separateurDecimal = ".";
  std::string separateurGroupes = ",";
};

const FormatNombre& FormatUtilisateur();
void DefinirFormatUtilisateur(FormatNombre format);

// A blank before a number that is not negative, "." as decimal point, no zero
// before the point of a magnitude below 1.
std::string TexteNombre(double x);
std::string TexteNombre(float x);
std::string TexteNombre(const Valeur& v);
std::string TexteEntier(long long n, bool avecBlanc);
std::string TexteNombre(std::integral auto n) {
  return TexteEntier(n, true);
}

// No blank, the user's decimal separator, no digit grouping.
std::string TexteCourt(double x);
std::string TexteCourt(float x);
std::string TexteCourt(const Valeur& v);
std::string TexteCourt(std::integral auto n) {
  return TexteEntier(n, false);
}

// Lenient: the longest numeric beginning of `t`, 0 when there is none. Blanks,
// tabs and line feeds are skipped anywhere; "." is the only decimal point;
// &H and &O read hexadecimal and octal. Throws Depassement past the double range.
double ValeurTexte(std::string_view t);

// Strict: the whole of `t` (blanks around it aside) must be a number in the
// user's format. Throws TypeIncompatible otherwise.
double ValeurStricte(std::string_view t);

// Nearest integer, exact halves to the even neighbour; throws Depassement
// outside the target range.
std::int16_t ArrondiEntier(double x);
std::int16_t ArrondiEntier(const Valeur& v);
std::int32_t ArrondiEntier32(double x);

// Rounds toward minus infinity, keeping the kind.
double PartieEntiere(double x);
float PartieEntiere(float x);
Valeur PartieEntiere(const Valeur& v);
template <std::integral T>
T PartieEntiere(T n) {
  return n;
}

// Number of characters (not bytes) of a UTF-8 text.
std::size_t LongueurTexte(std::string_view t);
