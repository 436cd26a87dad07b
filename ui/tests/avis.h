#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For the programs that drive the windows headless (the monkey, the
// benchmark): the offscreen platform's notices ("does not support raise()")
// would drown what they print; failures of Qt itself still show.

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace testui {

inline void TaireAvis() {
  qInstallMessageHandler([](QtMsgType genre, const QMessageLogContext&, const QString& message) {
    if (genre == QtDebugMsg || genre == QtInfoMsg || genre == QtWarningMsg) return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  });
}

}  // namespace testui
