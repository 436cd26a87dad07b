// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts from any double, single real or integer: TexteNombre read back
// by ValeurTexte and TexteCourt read back by ValeurStricte give the number
// rounded to its significant digits, and writing that again gives the same text.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Echec.h"
#include "Nombres.h"
#include "Verifier.h"

namespace {

const FormatNombre kFormats[] = {{".", ","}, {",", "\u202F"}};

template <class T>
T Prendre(const std::uint8_t*& data, std::size_t& size) {
  T valeur{};
  const std::size_t n = std::min(size, sizeof valeur);
  std::memcpy(&valeur, data, n);
  data += n;
  size -= n;
  return valeur;
}

std::optional<double> Lire(double (*lecteur)(std::string_view), const std::string& t) {
  try {
    return lecteur(t);
  } catch (const Echec& echec) {
    Verifier(echec.genre() == Echec::Genre::Depassement, "relire ne signale qu'un dépassement", t);
    return std::nullopt;
  }
}

// The text of a real, rounded to `chiffres` significant digits, read back.
template <class Reel>
void AllerRetour(Reel x, int chiffres, Reel plusGrand) {
  const std::string nombre = TexteNombre(x);
  const std::string court = TexteCourt(x);
  Verifier(nombre[0] == (std::signbit(x) && x != 0 ? '-' : ' '),
           "un blanc devant un nombre positif", nombre);
  Verifier(nombre.find("0.") != 1 && court.find(' ') == std::string::npos, "la forme des textes",
           nombre + " / " + court);
  std::size_t significatifs = 0;
  for (char c : nombre.substr(0, nombre.find('E')))
    if (c >= '0' && c <= '9') ++significatifs;
  Verifier(significatifs <= static_cast<std::size_t>(chiffres) + 4, "au plus les chiffres voulus",
           nombre);

  const double tolerance = 6 * std::pow(10.0, -chiffres);
  for (const auto& [texte, lecteur] :
       {std::pair{nombre, &ValeurTexte}, std::pair{court, &ValeurStricte}}) {
    const std::optional<double> relu = Lire(lecteur, texte);
    if (!relu) {
      // Rounding up may carry the largest reals past the range.
      Verifier(std::fabs(x) > plusGrand * (1 - tolerance), "seul le plus grand déborde", texte);
      continue;
    }
    Verifier(std::fabs(*relu - x) <= std::fabs(x) * tolerance ||
                 std::fabs(x) < std::numeric_limits<Reel>::min(),
             "relu à l'arrondi près", texte);
    // Fifteen digits always come back whole from a double; seven need not from a single.
    if (std::is_same_v<Reel, double> && std::fabs(x) >= std::numeric_limits<Reel>::min())
      Verifier((lecteur == &ValeurTexte ? TexteNombre(static_cast<Reel>(*relu))
                                        : TexteCourt(static_cast<Reel>(*relu))) == texte,
               "réécrit à l'identique", texte);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto choix = Prendre<std::uint8_t>(data, size);
  const auto x = Prendre<double>(data, size);
  const auto f = Prendre<float>(data, size);
  const auto n = Prendre<std::int32_t>(data, size);
  DefinirFormatUtilisateur(kFormats[choix % std::size(kFormats)]);

  for (const double reel : {x, static_cast<double>(f)}) {
    if (std::isfinite(reel)) continue;
    bool signale = false;
    try {
      TexteCourt(reel);
    } catch (const Echec& echec) {
      signale = echec.genre() == Echec::Genre::Depassement;
    }
    Verifier(signale, "un réel infini ou indéfini n'a pas de texte", std::to_string(reel));
  }
  if (std::isfinite(x)) AllerRetour(x, 15, DBL_MAX);
  if (std::isfinite(f)) AllerRetour(f, 7, FLT_MAX);

  Verifier(TexteCourt(n) == std::to_string(n), "un entier s'écrit en chiffres", std::to_string(n));
  Verifier(ValeurStricte(TexteCourt(n)) == n && ValeurTexte(TexteNombre(n)) == n,
           "un entier se relit exactement", std::to_string(n));
  DefinirFormatUtilisateur({});
  return 0;
}
