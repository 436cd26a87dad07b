# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's folders, in the order they build: the desktop and the browser
# builds both take them from here, so a new game is added once.

add_subdirectory(shell)
add_subdirectory(ui)
add_subdirectory(carre_magique)
add_subdirectory(chausse_trappe)
add_subdirectory(tirs_croises)
# Built and tested always, so that its recipe for a new game stays true; the
# menu offers it only on request.
add_subdirectory(squelette)
option(TOLVANE_SQUELETTE "Offer the skeleton game in the menu" OFF)

# The program's composition, after the games whose windows it links.
add_subdirectory(shell/programme)
