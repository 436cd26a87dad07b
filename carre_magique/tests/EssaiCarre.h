#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of Carré Magique share: the square of their parameter files.

#include "Essai.h"

// The square 8 1 6 / 3 5 7 / 4 9 2 and its lines: rows, columns, diagonals.
inline const char* const kCarre =
    "8,1,6\n3,5,7\n4,9,2\n\"816\",\"357\",\"492\"\n\"834\",\"159\",\"672\"\n\"852\",\"654\"\n";
