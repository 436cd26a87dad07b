// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared: written once, built into both back ends.
// What windows tell screen readers: the texts waiting in
// order until the window is presented, the name a value is told by, and which
// new texts are told at all.

#include <cstddef>
#include <utility>

#include "detail/telling.h"

namespace ui::detail {

namespace {

// How many bytes of white space start `text` at `at`: ASCII's, and in UTF-8
// U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F
// and U+3000.
std::size_t SpaceAt(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned char c = byte(0);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
  if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;
  if (c == 0xE2 && byte(1) == 0x80 &&
      (byte(2) <= 0x8A ? byte(2) >= 0x80 : byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF))
    return 3;
  if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;
  return 0;
}

}  // namespace

std::string Simplified(const std::string& text) {
  std::string folded;
  bool space = false;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = SpaceAt(text, at)) {
      space = !folded.empty();
      at += length;
      continue;
    }
    if (space) folded += ' ';
    space = false;
    folded += text[at++];
  }
  return folded;
}

bool Fresh(std::string& told, const std::string& text) {
  if (text == told) return false;
  told = text;
  return !Simplified(text).empty();
}

void Telling::add(std::string text, std::function<std::string()> name) {
  waiting_.push_back({std::move(text), std::move(name)});
}

void Telling::addFirst(std::string text) {
  waiting_.insert(waiting_.begin(), {std::move(text), {}});
}

bool Telling::present() {
  return !std::exchange(presented_, true);
}

std::vector<std::string> Telling::take() {
  std::vector<std::string> texts;
  for (const Waiting& item : std::exchange(waiting_, {})) {
    const std::string name = item.name ? item.name() : std::string();
    std::string text = Simplified(name.empty() ? item.text : name + ' ' + item.text);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace ui::detail
