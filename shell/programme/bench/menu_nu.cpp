// The yardstick for start-up: a bare Qt window holding the same seven controls
// as the main menu, with nothing else done before it maps.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "kovar.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Menu nu");
  window.resize(567, 339);
  const char* captions[] = {"&Quitter", "Carré &Magique", "Chausse &Trappe", "Tirs &Croisés"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(captions[i], &window);
    button->setGeometry(7, i == 0 ? 14 : 63 + 91 * (i - 1), 71, i == 0 ? 43 : 78);
  }
  for (int i = 0; i < 3; ++i) {
    auto* text = new QPlainTextEdit(QString::fromStdString(RegleDuJeu(i)), &window);
    text->setGeometry(91, 63 + 91 * i, 463, 78);
  }
  window.show();
  return application.exec();
}
