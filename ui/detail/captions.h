#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// The access key a caption
// marks with "&" ("&&" stands for an ampersand), and the caption as read.

#include <cstddef>
#include <string>

namespace ui::detail {

// Where the marked letter is in `caption`, or npos.
std::size_t AccessKeyAt(const std::string& caption);
// The marked letter in lower case, or 0.
char AccessKey(const std::string& caption);
std::string WithoutAmpersands(const std::string& caption);

}  // namespace ui::detail
