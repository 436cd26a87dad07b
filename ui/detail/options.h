#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// What a user's choice of an
// option button runs.

#include "native.h"

namespace ui::detail {

// A user chose `option` (a click, a key, assistive technology): a hidden one
// lets go of the selection; one not selected is selected, which runs its
// Click; the one already selected runs its Click again.
void Chosen(Widget* option);

}  // namespace ui::detail
