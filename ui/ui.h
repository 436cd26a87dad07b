#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Public: what windows see, whichever the back end.
// The window layer: windows and controls placed in twips (15 twips = 1 pixel
// at 96 DPI), control arrays whose events carry the index, option buttons
// grouped by frame, system colours by index. This is the only code that knows
// the toolkit; windows built on it stay plain C++ and include this header,
// which gathers the others.

#include "application.h"  // IWYU pragma: export
#include "arrays.h"       // IWYU pragma: export
#include "colours.h"      // IWYU pragma: export
#include "controls.h"     // IWYU pragma: export
#include "forms.h"        // IWYU pragma: export
#include "options.h"      // IWYU pragma: export
