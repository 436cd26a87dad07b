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
# The engine tests, on GoogleTest built from Debian's sources with emcc, run
# under node (set by emcmake as the emulator), the wasm inside the .js and the
# machine's files reached directly; the window tests need Qt and stay native.
if(BUILD_TESTING AND NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(STATUS "SKIPPED: the engine tests under node need Debian's googletest sources")
  set(BUILD_TESTING OFF)
endif()
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF)
  set(BUILD_GMOCK OFF)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # emcmake adds --experimental-wasm-threads, which node 20 refuses; no test uses threads.
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${node})
  include(GoogleTest)
  enable_testing()
  set(TOLVANE_NODE_TEST_OPTIONS -sNODERAWFS=1 -sSINGLE_FILE=1 -sENVIRONMENT=node
                                -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()

include(TolvaneTargets)
include(TolvaneDossiers)
# The monkey in a page, beside the site.
if(BUILD_TESTING)
  add_subdirectory(monkey)
endif()
