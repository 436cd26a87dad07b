// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ValeurTexte on any bytes: a finite number or an overflow, never anything
// else; blanks anywhere, whatever follows the number and leading zeros change
// nothing.

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Echec.h"
#include "Nombres.h"
#include "Verifier.h"

namespace {

// The value read, or nothing for an overflow.
std::optional<double> Lire(const std::string& t) {
  try {
    const double v = ValeurTexte(t);
    Verifier(std::isfinite(v), "le nombre lu est fini", t);
    return v;
  } catch (const Echec& echec) {
    Verifier(echec.genre() == Echec::Genre::Depassement, "seul un dépassement est signalé", t);
    return std::nullopt;
  }
}

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// The hexadecimal digits at the start of `t`, blanks skipped.
std::size_t ChiffresHexa(const std::string& t) {
  std::size_t n = 0;
  for (char c : t) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string t(reinterpret_cast<const char*>(data), size);
  const std::optional<double> v = Lire(t);

  std::string espace;
  for (std::size_t i = 0; i < t.size(); ++i) espace += std::string(1, t[i]) + " \t\n"[i % 3];
  Verifier(Lire(espace) == v, "les blancs ne comptent pas", t);

  // A letter or a comma ends the number.
  Verifier(Lire(t + "x") == v, "ce qui suit le nombre ne compte pas", t);
  Verifier(Lire(t + ",5") == v, "la virgule termine le nombre", t);

  // A leading zero changes no octal number, nor a hexadecimal one unless it
  // makes four digits five, which reads 32 bits instead of 16.
  if (t.size() >= 2 && t[0] == '&' && std::string("HhOo").find(t[1]) != std::string::npos &&
      (t[1] == 'O' || t[1] == 'o' || ChiffresHexa(t.substr(2)) != 4))
    Verifier(Lire(t.substr(0, 2) + "0" + t.substr(2)) == v, "un zéro en tête ne compte pas", t);

  if (!t.empty() && EstChiffre(t[0])) {
    const std::optional<double> oppose = Lire("-" + t);
    Verifier(oppose.has_value() == v.has_value() && (!v || *oppose == -*v), "le signe moins", t);
  }
  return 0;
}
