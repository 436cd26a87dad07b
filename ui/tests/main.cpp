// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window layer's tests: headless, on the program's own window layer.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui.h"

// Window tests run without a screen, on the same window layer as the program.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ui::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
