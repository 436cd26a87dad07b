#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target uses to report a broken property: the message, then an
// abort that libFuzzer and the replay both see as a failure.

#include <cstdio>
#include <cstdlib>
#include <string>

inline void Verifier(bool vrai, const char* propriete, const std::string& entree) {
  if (vrai) return;
  std::fprintf(stderr, "propriété fausse : %s\nentrée : « %s »\n", propriete, entree.c_str());
  std::abort();
}
