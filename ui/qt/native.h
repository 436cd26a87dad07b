#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt), public: windows and tests see it.
// The desktop back end's object behind a control, which tests reach: a widget.

class QWidget;

namespace ui {
using Widget = QWidget;
}
