#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Echec, the one exception of the number operations, and its kinds.

#include <stdexcept>
#include <string>

// The few failures that the number operations can meet. They are thrown as
// `Echec`, never handled by ending the process: each game catches them where it
// has a sound answer.
class Echec : public std::runtime_error {
 public:
  enum class Genre {
    Depassement,       // a value outside the range of its kind
    TypeIncompatible,  // a text that is not a number, or a text in arithmetic
    DivisionParZero,
  };

  Echec(Genre genre, const std::string& quoi) : std::runtime_error(quoi), genre_(genre) {}
  Genre genre() const { return genre_; }

 private:
  Genre genre_;
};
