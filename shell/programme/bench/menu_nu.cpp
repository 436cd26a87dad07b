// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt window holding the same controls as
// the main menu, looking as they do (font, rules unwrapped between scroll
// bars), with nothing else done before it maps.
#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "jeux.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  font.setStretch(QFont::SemiCondensed);
  QApplication::setFont(font);
  QWidget window;
  window.setWindowTitle("Menu nu");
  const int n = static_cast<int>(JeuxDuProgramme().size());
  window.resize(567, 66 + 91 * n);
  (new QPushButton("&Quitter", &window))->setGeometry(7, 14, 71, 43);
  for (int i = 0; i < n; ++i) {
    const JeuDuProgramme& jeu = JeuxDuProgramme()[static_cast<std::size_t>(i)];
    (new QPushButton(QString::fromStdString(jeu.bouton), &window))
        ->setGeometry(7, 63 + 91 * i, 71, 78);
    auto* regle = new QPlainTextEdit(QString::fromStdString(jeu.regle), &window);
    regle->setLineWrapMode(QPlainTextEdit::NoWrap);
    regle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    regle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    regle->setGeometry(91, 63 + 91 * i, 463, 78);
  }
  window.show();
  return application.exec();
}
