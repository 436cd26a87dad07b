// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ValeurStricte on any bytes under the number formats a user may have: a
// finite number or a clear failure; what it accepts, ValeurTexte reads alike.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Echec.h"
#include "Nombres.h"
#include "Verifier.h"

namespace {

const FormatNombre kFormats[] = {{".", ","}, {",", "\u202F"}, {",", "\u00A0"}, {",", "."}};

std::optional<double> Stricte(const std::string& t) {
  try {
    const double v = ValeurStricte(t);
    Verifier(std::isfinite(v), "le nombre lu est fini", t);
    return v;
  } catch (const Echec&) {
    return std::nullopt;
  }
}

// The same text in the file's form: "." as decimal point, no grouping.
std::optional<std::string> AuPoint(const std::string& t, const FormatNombre& format) {
  if (t.find_first_of("\t\n&") != std::string::npos) return std::nullopt;
  if (t.find(format.separateurGroupes) != std::string::npos) return std::nullopt;
  std::string point = t;
  if (format.separateurDecimal != ".") {
    if (t.find('.') != std::string::npos) return std::nullopt;
    const std::size_t p = point.find(format.separateurDecimal);
    // Erased then inserted: g++ 12 warns wrongly about replace() here.
    if (p != std::string::npos) point.erase(p, format.separateurDecimal.size()).insert(p, 1, '.');
  }
  return point;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const FormatNombre& format = kFormats[data[0] % std::size(kFormats)];
  const std::string t(reinterpret_cast<const char*>(data) + 1, size - 1);
  DefinirFormatUtilisateur(format);
  std::optional<double> v;
  try {
    v = Stricte(t);
  } catch (...) {
    Verifier(false, "seul un échec de conversion est signalé", t);
  }
  if (v) {
    if (const std::optional<std::string> point = AuPoint(t, format)) {
      try {
        Verifier(ValeurTexte(*point) == *v, "ValeurTexte lit le même nombre", t);
      } catch (const Echec&) {
        Verifier(false, "ValeurTexte lit ce que ValeurStricte accepte", t);
      }
    }
    Verifier(Stricte(" " + t + "  ") == v, "les blancs autour ne comptent pas", t);
  }
  DefinirFormatUtilisateur({});
  return 0;
}
