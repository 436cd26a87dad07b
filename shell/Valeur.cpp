// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Valeur's arithmetic, widening and ordering.

#include "Valeur.h"

#include <cmath>
#include <limits>

#include "Echec.h"

namespace {

// Kind of an arithmetic result before any widening for size.
Valeur::Genre GenreCommun(Valeur::Genre a, Valeur::Genre b) {
  using G = Valeur::Genre;
  if (a == G::Vide) a = G::Entier16;
  if (b == G::Vide) b = G::Entier16;
  if (a == G::Texte || b == G::Texte)
    throw Echec(Echec::Genre::TypeIncompatible, "texte dans un calcul");
  if ((a == G::Entier32 && b == G::Simple) || (a == G::Simple && b == G::Entier32))
    return G::Double;
  return a > b ? a : b;
}

// Puts an exact (or double) result into the narrowest kind that is at least
// `genre` and holds it.
Valeur Ranger(double r, Valeur::Genre genre) {
  using G = Valeur::Genre;
  if (!std::isfinite(r)) throw Echec(Echec::Genre::Depassement, "dépassement de capacité");
  if (genre == G::Entier16) {
    if (r >= INT16_MIN && r <= INT16_MAX) return Valeur(static_cast<std::int16_t>(r));
    genre = G::Entier32;
  }
  if (genre == G::Entier32 && r >= INT32_MIN && r <= INT32_MAX)
    return Valeur(static_cast<std::int32_t>(r));
  // A single real comes here only once it has left the single range.
  return Valeur(r);
}

template <class Op>
Valeur Calculer(const Valeur& a, const Valeur& b, Op op) {
  const Valeur::Genre genre = GenreCommun(a.genre(), b.genre());
  if (genre == Valeur::Genre::Simple) {
    // Single reals compute in single precision, widening only when out of range.
    const float r = op(static_cast<float>(a.enDouble()), static_cast<float>(b.enDouble()));
    if (std::isfinite(r)) return Valeur(r);
  }
  // Integers up to 32 bits times each other stay exact in a double.
  return Ranger(op(a.enDouble(), b.enDouble()), genre);
}

}  // namespace

double Valeur::enDouble() const {
  switch (genre()) {
    case Genre::Vide:
      return 0;
    case Genre::Entier16:
      return std::get<std::int16_t>(v_);
    case Genre::Entier32:
      return std::get<std::int32_t>(v_);
    case Genre::Simple:
      return std::get<float>(v_);
    case Genre::Double:
      return std::get<double>(v_);
    case Genre::Texte:
      break;
  }
  throw Echec(Echec::Genre::TypeIncompatible, "texte là où un nombre est attendu");
}

const std::string& Valeur::texte() const {
  if (!estTexte()) throw Echec(Echec::Genre::TypeIncompatible, "nombre là où un texte est attendu");
  return std::get<std::string>(v_);
}

Valeur operator+(const Valeur& a, const Valeur& b) {
  return Calculer(a, b, [](auto x, auto y) { return x + y; });
}

Valeur operator-(const Valeur& a, const Valeur& b) {
  return Calculer(a, b, [](auto x, auto y) { return x - y; });
}

Valeur operator*(const Valeur& a, const Valeur& b) {
  return Calculer(a, b, [](auto x, auto y) { return x * y; });
}

Valeur operator/(const Valeur& a, const Valeur& b) {
  GenreCommun(a.genre(), b.genre());  // refuses texts
  const double diviseur = b.enDouble();
  if (diviseur == 0) throw Echec(Echec::Genre::DivisionParZero, "division par zéro");
  const double r = a.enDouble() / diviseur;
  if (!std::isfinite(r)) throw Echec(Echec::Genre::Depassement, "dépassement de capacité");
  return Valeur(r);
}

Valeur Abs(const Valeur& a) {
  switch (a.genre()) {
    case Valeur::Genre::Vide:
      return Valeur(std::int16_t{0});
    case Valeur::Genre::Entier16:
      // -32768 has no 16-bit opposite: widen, as arithmetic does.
      return Ranger(std::fabs(a.enDouble()), Valeur::Genre::Entier16);
    case Valeur::Genre::Entier32:
      return Ranger(std::fabs(a.enDouble()), Valeur::Genre::Entier32);
    case Valeur::Genre::Simple:
      return Valeur(std::fabs(a.comme<float>()));
    case Valeur::Genre::Double:
      return Valeur(std::fabs(a.comme<double>()));
    case Valeur::Genre::Texte:
      break;
  }
  throw Echec(Echec::Genre::TypeIncompatible, "texte dans un calcul");
}

std::strong_ordering operator<=>(const Valeur& a, const Valeur& b) {
  const bool texteA = a.estTexte() || (a.estVide() && b.estTexte());
  const bool texteB = b.estTexte() || (b.estVide() && a.estTexte());
  if (texteA && texteB) {
    const std::string& ta = a.estTexte() ? a.texte() : std::string();
    const std::string& tb = b.estTexte() ? b.texte() : std::string();
    // UTF-8 byte order is character code order.
    return ta.compare(tb) <=> 0;
  }
  if (texteA != texteB) return texteA ? std::strong_ordering::greater : std::strong_ordering::less;
  const double x = a.enDouble();
  const double y = b.enDouble();
  if (x < y) return std::strong_ordering::less;
  if (x > y) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}
