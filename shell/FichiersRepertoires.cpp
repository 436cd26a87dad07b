// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder, found through /proc/self/exe.

#include "FichiersRepertoires.h"

#include <filesystem>
#include <system_error>

// An empty folder becomes the separator alone, "" gives "/", and the root "/" stays as it is.
std::string AvecSeparateurFinal(std::string dossier) {
  constexpr char separateur = std::filesystem::path::preferred_separator;
  if (dossier.empty() || dossier.back() != separateur) dossier += separateur;
  return dossier;
}

std::string CheminApplication(const std::string& lienProgramme) {
  std::error_code erreur;
  // With an error_code, read_symlink reports a missing or unreadable link instead of throwing; the
  // made-up name "tolvane" exists only so that parent_path gives the current folder,
  // "/home/x/tolvane" giving "/home/x/".
  std::filesystem::path programme = std::filesystem::read_symlink(lienProgramme, erreur);
  if (erreur) programme = std::filesystem::current_path() / "tolvane";
  return AvecSeparateurFinal(programme.parent_path().string());
}
