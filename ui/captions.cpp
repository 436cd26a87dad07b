// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// Captions: the letter "&" marks as the access key, and
// the caption without its marks, as screen readers and the page read it.

#include <cctype>

#include "detail/captions.h"

namespace ui::detail {

std::size_t AccessKeyAt(const std::string& caption) {
  for (std::size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size();
       at = caption.find('&', at + 2))
    if (caption[at + 1] != '&') return at + 1;
  return std::string::npos;
}

char AccessKey(const std::string& caption) {
  const std::size_t at = AccessKeyAt(caption);
  if (at == std::string::npos) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at])));
}

// An "&" goes unless another follows it: "&&" reads as one ampersand.
std::string WithoutAmpersands(const std::string& caption) {
  std::string read;
  for (std::size_t i = 0; i < caption.size(); ++i)
    if (caption[i] != '&' || (i + 1 < caption.size() && caption[i + 1] == '&')) read += caption[i];
  return read;
}

}  // namespace ui::detail
