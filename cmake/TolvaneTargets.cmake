# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The helpers that declare the project's targets: a test program and a game.
#
# Test programs are named <folder>_tests for the engine or module tests of a
# folder (shell_tests, carre_magique_tests) and <window>_tests for a window
# (kovar_tests, kovar1_tests). Their sources are <subject>_test.cpp, the subject
# being what they test in snake case (jeu_trappe_test.cpp for JeuTrappe), and
# their suites are that subject in CamelCase, with a topic after it where one
# file holds several (JeuTrappeCoupDuJoueur, Kovar2).

# A test program whose GoogleTest cases CTest runs one by one; window tests run
# headless. PREFIX goes before each case's name, for a program that runs the
# cases of another again (CTest names must be unique).
function(tolvane_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBRARIES" ${ARGN})
  # In the browser build the engine tests run under node; window tests need Qt.
  if(EMSCRIPTEN AND ("ui_test_main" IN_LIST ARG_LIBRARIES OR "kovar_main" IN_LIST ARG_LIBRARIES))
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE ${TOLVANE_NODE_TEST_OPTIONS})
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
                       DISCOVERY_MODE PRE_TEST TEST_PREFIX "${ARG_PREFIX}")
endfunction()

# A game: its engine, standard C++ only, and its window on the window layer,
# which the program's composition links (its list of games says which it offers).
function(tolvane_game name)
  cmake_parse_arguments(ARG "" "" "ENGINE;WINDOW" ${ARGN})
  add_library(${name} STATIC ${ARG_ENGINE})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC shell)
  add_library(${name}_window STATIC ${ARG_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name} ui)
  set_property(GLOBAL APPEND PROPERTY TOLVANE_FENETRES ${name}_window)
endfunction()
