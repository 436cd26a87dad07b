#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// What the desktop learns of the running program.

namespace ui {

// Names the program to the desktop, the Wayland app id and the X11 class, and
// gives every window its icon. After the toolkit's application is made.
void AnnounceIdentity();

}  // namespace ui
