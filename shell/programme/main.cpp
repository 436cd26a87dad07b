// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: starts the menu, or says that no window can be shown.

#include <cstdio>

#include "kovar_main.h"
#include "ui.h"

int main(int argc, char* argv[]) {
  const char* const chemin = argv[0];
  ui::Application application(argc, argv, [chemin](const std::string& probleme) {
    std::fprintf(stderr,
                 "tolvane : %s. Lancez-le dans une session graphique, ou sans écran sous "
                 "xvfb-run : xvfb-run %s\n",
                 probleme.c_str(), chemin);
  });
  Programme programme;
  Demarrer(programme.menu);
  return application.exec();
}
