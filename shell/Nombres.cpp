// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number text, reading numbers back and rounding, in the user's number format.

#include "Nombres.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "Echec.h"
#include "Reels.h"

namespace {

// ---- Helpers ----

FormatNombre& Format() {
  // A function-local static: every caller shares one format, "." and "," until
  // DefinirFormatUtilisateur replaces it.
  static FormatNombre format;
  return format;
}

[[noreturn]] void Depassement() {
  throw Echec(Echec::Genre::Depassement, "dépassement de capacité");
}

// The message quotes the text as given, blanks included, not the trimmed part that was parsed.
[[noreturn]] void PasUnNombre(std::string_view t) {
  throw Echec(Echec::Genre::TypeIncompatible, "« " + std::string(t) + " » n'est pas un nombre");
}

// Writes a real rounded to `chiffres` significant digits, without trailing
// zeros, in fixed form or, for very small or large magnitudes, as d,dddE+xx.
// `sansZero`: no zero before the separator when the magnitude is below 1.
template <class Reel>
std::string TexteReel(Reel x, int chiffres, const std::string& separateur, bool sansZero) {
  // Infinities and NaN are refused as an overflow rather than written out.
  if (!std::isfinite(x)) Depassement();
  // Negative zero also compares equal to 0, so it prints "0" with no sign.
  if (x == 0) return "0";
  // chiffres - 1 decimals in scientific form give exactly `chiffres` significant digits, rounded
  // once by the conversion; the sign is left out here and added back below.
  const std::string scientifique = reels::Scientifique(std::fabs(x), chiffres - 1);
  const char* const tampon = scientifique.c_str();
  const char* const fin = tampon + scientifique.size();
  // tampon holds d.ddddde±xx (or de±xx for a single digit).
  std::string mantisse;
  const char* p = tampon;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantisse += *p;
  int exposant = 0;
  // Skips the 'e' and any '+' but keeps a '-', so "1.5e-07" yields -7 and "1.5e+07" yields 7.
  std::from_chars(p + (p[1] == '+' ? 2 : 1), fin, exposant);
  while (mantisse.size() > 1 && mantisse.back() == '0') mantisse.pop_back();

  // The trailing zeros are gone by now, but at least one digit remains: 1e+03 leaves mantisse "1",
  // exposant 3.
  std::string texte = x < 0 ? "-" : "";
  // With 7 digits, 12345678 gives mantisse "1234568" and exposant 7 >= 7, so it prints
  // 1.234568E+07; a single digit prints with no separator, as 1E+20.
  if (exposant < -4 || exposant >= chiffres) {
    texte += mantisse[0];
    if (mantisse.size() > 1) texte += separateur + mantisse.substr(1);
    texte += exposant < 0 ? "E-" : "E+";
    const int grandeur = std::abs(exposant);
    // The exponent always has at least two digits: E-05, not E-5.
    if (grandeur < 10) texte += '0';
    texte += std::to_string(grandeur);
  } else if (exposant >= 0) {
    // Fixed form keeps exposant + 1 integer digits, padding with zeros: 1500 gives mantisse "15",
    // exposant 3, so "15" becomes "1500" and nothing follows.
    const std::size_t entiers = static_cast<std::size_t>(exposant) + 1;
    if (mantisse.size() < entiers) mantisse.append(entiers - mantisse.size(), '0');
    texte += mantisse.substr(0, entiers);
    if (mantisse.size() > entiers) texte += separateur + mantisse.substr(entiers);
  } else {
    if (!sansZero) texte += '0';
    // Here exposant is -1 to -4, and -exposant - 1 zeros follow the separator: 0.00125 gives
    // mantisse "125", exposant -3, hence "0.00125", or ".00125" with sansZero.
    texte += separateur + std::string(static_cast<std::size_t>(-exposant - 1), '0') + mantisse;
  }
  return texte;
}

std::string AvecBlanc(std::string texte) {
  // Every caller passes a non-empty text, so texte[0] is always readable.
  return texte[0] == '-' ? texte : " " + texte;
}

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// Reads canonical text ([-]digits[.digits][e[-]digits]) as a double. Past the
// range: Depassement for a large magnitude, 0 for a tiny one.
double Convertir(const std::string& canonique, long long grandeurEstimee) {
  double valeur = 0;
  // Lire leaves valeur untouched when out of range, so an underflow returns the 0 set above.
  if (reels::Lire(canonique, valeur) == std::errc::result_out_of_range) {
    if (grandeurEstimee > 0) Depassement();
    return 0;
  }
  return valeur;
}

// Decimal position of the first significant digit, roughly, to tell an
// overflow from an underflow.
long long Grandeur(const std::string& entiers, const std::string& decimales, long long exposant) {
  // Integer digits after leading zeros plus the exponent: "00123" with exponent 5 gives 8;
  // "0.00012" gives -3; all zeros give 0.
  std::size_t debut = entiers.find_first_not_of('0');
  if (debut != std::string::npos) return static_cast<long long>(entiers.size() - debut) + exposant;
  std::size_t zeros = decimales.find_first_not_of('0');
  if (zeros == std::string::npos) return 0;
  return exposant - static_cast<long long>(zeros);
}

std::string Canonique(bool negatif, const std::string& entiers, const std::string& decimales,
                      const std::string& exposant) {
  std::string c = negatif ? "-" : "";
  // A text with decimals only, such as ".5", becomes "0.5".
  c += entiers.empty() ? "0" : entiers;
  if (!decimales.empty()) c += "." + decimales;
  if (!exposant.empty()) c += "e" + exposant;
  return c;
}

// Capped far past the length of any text, so that the cap never changes the
// side of the range a number falls on, whatever its count of digits.
long long LireExposant(const std::string& exposant) {
  long long e = 0;
  for (char c : exposant)
    if (EstChiffre(c)) e = std::min(e * 10 + (c - '0'), 1'000'000'000'000'000LL);
  // A leading '-' negates the digit value; a leading '+' has already been dropped by the callers.
  return !exposant.empty() && exposant[0] == '-' ? -e : e;
}

double LireBase(std::string_view s, int base) {
  unsigned long long n = 0;
  std::size_t chiffres = 0;
  for (char c : s) {
    // 99 marks any character that is not a digit, so it and any digit too large for the base end
    // the reading: "&H1G" reads 1 and "&O78" reads 7.
    int v = EstChiffre(c)            ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : 99;
    if (v >= base) break;
    ++chiffres;
    // Checked at each digit, so that leading zeros cost nothing and nothing
    // wraps around before the range test.
    n = n * static_cast<unsigned>(base) + static_cast<unsigned>(v);
    if (n > 0xFFFFFFFFull) Depassement();
  }
  // Four hex digits or fewer, or octal up to 65535, read as 16-bit two's complement: "&HFFFF" and
  // "&O177777" give -1. Leading zeros count as digits, so "&H0FFFF" gives 65535.
  const bool court = base == 16 ? chiffres <= 4 : n <= 0177777;
  if (court) return static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

}  // namespace

// ---- The user's number format ----

const FormatNombre& FormatUtilisateur() {
  return Format();
}
void DefinirFormatUtilisateur(FormatNombre format) {
  Format() = std::move(format);
}

// ---- Number text ----

std::string TexteEntier(long long n, bool avecBlanc) {
  std::string texte = std::to_string(n);
  return avecBlanc ? AvecBlanc(texte) : texte;
}

std::string TexteNombre(double x) {
  // 15 significant digits for a double and 7 for a float, "." always: 0.5 prints " .5".
  return AvecBlanc(TexteReel(x, 15, ".", true));
}
std::string TexteNombre(float x) {
  return AvecBlanc(TexteReel(x, 7, ".", true));
}
std::string TexteCourt(double x) {
  // The user's separator, with the zero kept: 0.5 prints "0,5" under a comma format.
  return TexteReel(x, 15, FormatUtilisateur().separateurDecimal, false);
}
std::string TexteCourt(float x) {
  return TexteReel(x, 7, FormatUtilisateur().separateurDecimal, false);
}

std::string TexteNombre(const Valeur& v) {
  switch (v.genre()) {
    case Valeur::Genre::Vide:
      // An empty value prints like the number zero.
      return " 0";
    case Valeur::Genre::Entier16:
      // Integer kinds go to the integral template, hence TexteEntier with a blank.
      return TexteNombre(v.comme<std::int16_t>());
    case Valeur::Genre::Entier32:
      return TexteNombre(v.comme<std::int32_t>());
    case Valeur::Genre::Simple:
      return TexteNombre(v.comme<float>());
    case Valeur::Genre::Double:
      return TexteNombre(v.comme<double>());
    case Valeur::Genre::Texte:
      break;
  }
  throw Echec(Echec::Genre::TypeIncompatible, "texte là où un nombre est attendu");
}

std::string TexteCourt(const Valeur& v) {
  switch (v.genre()) {
    case Valeur::Genre::Vide:
      // In the short form an empty value gives an empty text, and a text value is returned
      // unchanged below.
      return "";
    case Valeur::Genre::Entier16:
      return TexteCourt(v.comme<std::int16_t>());
    case Valeur::Genre::Entier32:
      return TexteCourt(v.comme<std::int32_t>());
    case Valeur::Genre::Simple:
      return TexteCourt(v.comme<float>());
    case Valeur::Genre::Double:
      return TexteCourt(v.comme<double>());
    case Valeur::Genre::Texte:
      break;
  }
  return v.texte();
}

// ---- Reading numbers ----

double ValeurTexte(std::string_view t) {
  std::string s;
  for (char c : t)
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return LireBase(std::string_view(s).substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return LireBase(std::string_view(s).substr(2), 8);
  }
  std::size_t i = 0;
  bool negatif = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
  std::string entiers, decimales, exposant;
  while (i < s.size() && EstChiffre(s[i])) entiers += s[i++];
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && EstChiffre(s[i]);) decimales += s[i++];
  // No digit before or after the point gives 0: "abc", "-" and "e5" all read 0.
  if (entiers.empty() && decimales.empty()) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    std::string e;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
    while (j < s.size() && EstChiffre(s[j])) e += s[j++];
    // An exponent counts only when it ends with a digit; "1e" and "1e+" read 1, the letter
    // ignored.
    if (!e.empty() && EstChiffre(e.back())) exposant = e[0] == '+' ? e.substr(1) : e;
  }
  return Convertir(Canonique(negatif, entiers, decimales, exposant),
                   Grandeur(entiers, decimales, LireExposant(exposant)));
}

double ValeurStricte(std::string_view t) {
  const FormatNombre& format = FormatUtilisateur();
  // Only spaces are trimmed here; a tab around the number makes it fail.
  std::size_t debut = t.find_first_not_of(' ');
  std::size_t fin = t.find_last_not_of(' ');
  if (debut == std::string_view::npos) PasUnNombre(t);
  const std::string_view s = t.substr(debut, fin - debut + 1);

  auto suit = [&](std::size_t i, const std::string& motif) {
    return !motif.empty() && s.substr(i, motif.size()) == motif;
  };
  std::size_t i = 0;
  bool negatif = false;
  // s has at least one character, since a text of spaces alone threw above.
  if (s[i] == '+' || s[i] == '-') negatif = s[i++] == '-';
  std::string entiers, decimales, exposant;
  while (i < s.size()) {
    if (EstChiffre(s[i])) {
      entiers += s[i++];
    } else if (!entiers.empty() && suit(i, format.separateurGroupes) &&
               i + format.separateurGroupes.size() < s.size() &&
               EstChiffre(s[i + format.separateurGroupes.size()])) {
      i += format.separateurGroupes.size();
    } else {
      break;
    }
  }
  // A separator with no digits after it is accepted: "1." reads 1.
  if (suit(i, format.separateurDecimal)) {
    i += format.separateurDecimal.size();
    while (i < s.size() && EstChiffre(s[i])) decimales += s[i++];
  }
  // A sign or separator alone, such as "-" or ".", is not a number.
  if (entiers.empty() && decimales.empty()) PasUnNombre(t);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exposant += s[i++];
    while (i < s.size() && EstChiffre(s[i])) exposant += s[i++];
    if (exposant.empty() || !EstChiffre(exposant.back())) PasUnNombre(t);
    if (exposant[0] == '+') exposant.erase(0, 1);
  }
  // Any character left over, such as the "x" of "12x", fails the whole text.
  if (i != s.size()) PasUnNombre(t);
  return Convertir(Canonique(negatif, entiers, decimales, exposant),
                   Grandeur(entiers, decimales, LireExposant(exposant)));
}

// ---- Rounding ----

std::int32_t ArrondiEntier32(double x) {
  const double r = std::nearbyint(x);  // the default rounding mode sends halves to even
  // NaN fails both comparisons, so it throws like an out-of-range value; 2.5 rounds to 2 and 3.5
  // to 4.
  if (!(r >= INT32_MIN && r <= INT32_MAX)) Depassement();
  return static_cast<std::int32_t>(r);
}

std::int16_t ArrondiEntier(double x) {
  const double r = std::nearbyint(x);
  // 32767.5 rounds to 32768, past INT16_MAX, so it throws.
  if (!(r >= INT16_MIN && r <= INT16_MAX)) Depassement();
  return static_cast<std::int16_t>(r);
}

std::int16_t ArrondiEntier(const Valeur& v) {
  return ArrondiEntier(v.enDouble());
}

double PartieEntiere(double x) {
  // Toward minus infinity: -1.5 gives -2, not -1.
  return std::floor(x);
}
float PartieEntiere(float x) {
  return std::floor(x);
}

Valeur PartieEntiere(const Valeur& v) {
  switch (v.genre()) {
    // An empty value becomes the 16-bit integer 0; integer kinds, under default, come back
    // unchanged.
    case Valeur::Genre::Vide:
      return Valeur(std::int16_t{0});
    case Valeur::Genre::Simple:
      return Valeur(PartieEntiere(v.comme<float>()));
    case Valeur::Genre::Double:
      return Valeur(PartieEntiere(v.comme<double>()));
    case Valeur::Genre::Texte:
      throw Echec(Echec::Genre::TypeIncompatible, "texte là où un nombre est attendu");
    default:
      return v;
  }
}

// ---- Texts ----

std::size_t LongueurTexte(std::string_view t) {
  std::size_t n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
