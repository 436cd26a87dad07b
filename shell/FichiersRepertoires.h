#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder: where the program, and KOVAR.PRM beside it, are.

#include <string>

// The folder of the running executable, ending with one separator: that of
// the file `lienProgramme` links to or, when the link cannot be read, the
// current folder.
std::string CheminApplication(const std::string& lienProgramme = "/proc/self/exe");

// Appends the separator unless the folder already ends with it (the root).
std::string AvecSeparateurFinal(std::string dossier);
