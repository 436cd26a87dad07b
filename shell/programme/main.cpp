// The program: checks that a window can be shown, then starts the menu.

#include <cstdio>

#include "kovar_main.h"
#include "ui.h"

int main(int argc, char* argv[]) {
  if (const auto probleme = ui::DisplayProblem()) {
    std::fprintf(stderr,
                 "tolvane : %s. Lancez-le dans une session graphique, ou sans écran sous "
                 "xvfb-run : xvfb-run %s\n",
                 probleme->c_str(), argv[0]);
    return 1;
  }
  ui::Application application(argc, argv);
  Programme programme;
  Demarrer(programme.menu);
  return application.exec();
}
