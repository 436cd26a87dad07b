# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's folders, in the order they build, and its games, one
# tolvane_jeu line each in the menu's order: the desktop and the browser builds
# both take them from here.

add_subdirectory(shell)
add_subdirectory(ui)
# Built and tested always, so that the recipe for a new game stays true, and
# never offered: no tolvane_jeu line.
add_subdirectory(squelette)

tolvane_jeu(carre_magique)
tolvane_jeu(chausse_trappe)
tolvane_jeu(tirs_croises)

# The program's composition, after the games whose entries it links.
add_subdirectory(shell/programme)
