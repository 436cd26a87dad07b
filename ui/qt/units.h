#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: twips to pixels, and texts between the windows'
// strings and the toolkit's.

#include <QString>
#include <cmath>
#include <string>

namespace ui::detail {

inline int Px(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
  return text.toStdString();
}

}  // namespace ui::detail
