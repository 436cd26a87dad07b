#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KOVAR.PRM, the parameter file of Carré Magique: its bounded reading, which
// nothing in the file's place can make hang, and its split into items.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// KOVAR.PRM is missing, unreadable, not a file or too short. what() is a
// French sentence that names the file's full path.
class ErreurParametres : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kElementsParametres = 17;
// Seventeen items fit many times over; nothing past this is read.
inline constexpr std::size_t kTailleMaxParametres = 64 * 1024;

// The items of the file's content, at most the first seventeen: separated by
// commas or line ends (LF, CR LF or a lone CR), blanks around an item dropped,
// double quotes around it dropped, a comma inside quotes kept. A byte-order
// mark at the start is skipped. Pure: no failure for any content.
std::vector<std::string> ElementsParametres(std::string_view contenu);

// At most the first kTailleMaxParametres bytes of the regular file `chemin`.
// Throws ErreurParametres when it is missing, cannot be read, or is a folder,
// a named pipe, a device or anything else that is not a regular file.
std::string LireFichierParametres(const std::string& chemin);
