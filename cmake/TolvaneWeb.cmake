# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build, under emcmake: the engines, the windows on the browser
# back end of ui/, the static site in site/, and the engine tests under node.

# emcc's optimizer runs under node and needs Debian's acorn; a node that is not
# Debian's own (NodeSource's) does not look in Debian's module folder.
if(EXISTS /usr/share/nodejs/acorn)
  set(ENV{NODE_PATH} "/usr/share/nodejs")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# The engines catch the number operations' failures: exceptions are caught.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(TOLVANE_SITE ${CMAKE_BINARY_DIR}/site)
set(BUILD_TESTING OFF)

include(TolvaneTargets)
add_subdirectory(shell)
add_subdirectory(ui)
add_subdirectory(carre_magique)
add_subdirectory(chausse_trappe)
add_subdirectory(tirs_croises)
