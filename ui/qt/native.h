#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop back end's object behind a control, which tests reach: a widget.

class QWidget;

namespace ui {
using Widget = QWidget;
}
