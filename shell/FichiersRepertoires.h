#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder: where the program, and KOVAR.PRM beside it, are.

#include <string>

// The folder of the running executable, ending with one separator.
std::string CheminApplication();

// Appends the separator unless the folder already ends with it (the root).
std::string AvecSeparateurFinal(std::string dossier);
