// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reals to text and back: the standard library's conversions, or the fallback.

#include "Reels.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reels {

std::string ScientifiqueRepli(double x, int decimales) {
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.*e", decimales, std::fabs(x));
  // Whatever decimal point the C library's locale puts after the first digit
  // (a Qt program sets the locale from the environment) becomes '.'.
  std::string texte(1, tampon[0]);
  const char* p = tampon + 1;
  while (*p != 'e' && *p != 'E' && !(*p >= '0' && *p <= '9')) ++p;
  if (*p != 'e' && *p != 'E') {
    texte += '.';
    for (; *p != 'e' && *p != 'E'; ++p)
      if (*p >= '0' && *p <= '9') texte += *p;
  }
  texte += 'e';
  return texte + (p + 1);
}

std::errc LireRepli(std::string_view texte, double& valeur) {
  // strtod takes the locale's decimal point; the text has '.'.
  const char* point = std::localeconv()->decimal_point;
  std::string c;
  for (const char ch : texte) {
    if (ch == '.')
      c += point;
    else
      c += ch;
  }
  errno = 0;
  const double lu = std::strtod(c.c_str(), nullptr);
  // strtod says ERANGE for subnormal results too; from_chars keeps those and
  // refuses only what leaves the range: an infinity or a zero from digits
  // that are not all zeros.
  if (errno == ERANGE && (std::isinf(lu) || lu == 0)) return std::errc::result_out_of_range;
  valeur = lu;
  return std::errc{};
}

#if defined(__cpp_lib_to_chars) && !defined(TOLVANE_REPLI_REELS)

std::string Scientifique(double x, int decimales) {
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(x),
                                 std::chars_format::scientific, decimales)
                       .ptr;
  return std::string(tampon, fin);
}

std::errc Lire(std::string_view texte, double& valeur) {
  return std::from_chars(texte.data(), texte.data() + texte.size(), valeur).ec;
}

#else

std::string Scientifique(double x, int decimales) {
  return ScientifiqueRepli(x, decimales);
}

std::errc Lire(std::string_view texte, double& valeur) {
  return LireRepli(texte, valeur);
}

#endif

}  // namespace reels
