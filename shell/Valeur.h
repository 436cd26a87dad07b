#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Valeur, the dynamically typed cell the games keep their numbers in.

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

// A dynamically typed cell: empty, 16- or 32-bit integer, single or double
// real, or text. Arithmetic widens instead of overflowing; division always
// gives a double real. A plain `int` makes a 32-bit integer; use `int16_t` for
// a 16-bit one.
class Valeur {
 public:
  enum class Genre { Vide, Entier16, Entier32, Simple, Double, Texte };

  Valeur() = default;
  Valeur(std::int16_t n) : v_(n) {}
  Valeur(std::int32_t n) : v_(n) {}
  Valeur(float x) : v_(x) {}
  Valeur(double x) : v_(x) {}
  Valeur(std::string t) : v_(std::move(t)) {}
  Valeur(const char* t) : v_(std::string(t)) {}

  Genre genre() const { return static_cast<Genre>(v_.index()); }
  bool estVide() const { return genre() == Genre::Vide; }
  bool estTexte() const { return genre() == Genre::Texte; }
  bool estNombre() const { return !estVide() && !estTexte(); }

  // The value as a double real; empty counts as 0. Throws Echec
  // (TypeIncompatible) for a text.
  double enDouble() const;
  // The text held; throws Echec (TypeIncompatible) for anything else.
  const std::string& texte() const;

  template <class T>
  const T& comme() const {
    return std::get<T>(v_);
  }

  friend Valeur operator+(const Valeur& a, const Valeur& b);
  friend Valeur operator-(const Valeur& a, const Valeur& b);
  friend Valeur operator*(const Valeur& a, const Valeur& b);
  friend Valeur operator/(const Valeur& a, const Valeur& b);
  friend Valeur Abs(const Valeur& a);

  // Numbers compare by value, texts by character code; empty is 0 against a
  // number and "" against a text; a number is less than any text.
  friend std::strong_ordering operator<=>(const Valeur& a, const Valeur& b);
  friend bool operator==(const Valeur& a, const Valeur& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

 private:
  std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string> v_;
};
