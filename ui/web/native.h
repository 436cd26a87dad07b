#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser back end, public: windows see it.
// The browser back end's object behind a control: an element of the page and
// what the window layer keeps beside it.

namespace ui {
namespace web {
struct Element;
}
using Widget = web::Element;
}  // namespace ui
