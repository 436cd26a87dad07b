#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of Chausse Trappe share: the message once every digit is played.

#include <string>

#include "Essai.h"

inline const std::string kTousJoues =
    "Tous les chiffres on été joués, Essayez de deviner mon nombre secret";
