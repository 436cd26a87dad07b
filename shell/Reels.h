#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reals to text and back, whatever the C library's locale: the standard
// library's to_chars and from_chars where it has them for reals, else a
// fallback on printf and strtod that gives the same texts and values.

#include <string>
#include <string_view>
#include <system_error>
#include <version>

namespace reels {

// The standard library converts reals itself (libc++ 14, emscripten's, does not).
#if defined(__cpp_lib_to_chars) && !defined(TOLVANE_REPLI_REELS)
inline constexpr bool kStandard = true;
#else
inline constexpr bool kStandard = false;
#endif

// |x| (finite) as to_chars(..., chars_format::scientific, decimales) writes
// it: d.ddde±xx, at least two exponent digits.
std::string Scientifique(double x, int decimales);
// [-]digits[.digits][e[-]digits] read as from_chars reads it: past the range
// of a double, result_out_of_range and `valeur` untouched.
std::errc Lire(std::string_view texte, double& valeur);

// The fallback itself, built everywhere so that a native build can hold it
// against the standard library's.
std::string ScientifiqueRepli(double x, int decimales);
std::errc LireRepli(std::string_view texte, double& valeur);

}  // namespace reels
