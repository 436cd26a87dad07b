# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The helpers that declare the project's targets: a test program, a game, and
# the list of the games that the program offers.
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

# A game, declared once in its folder's CMakeLists.txt: its engine, standard
# C++ only; its window on the window layer; its menu entry (ENTRY: its rules
# and its window's factory, in the namespace named after the folder); TITLE,
# its button in the menu with "&" before the access key, whose text without
# the "&" is its window's caption; and what the packaging texts say of it:
# ABOUT and ABOUT_FR, one sentence in English and in French, and MANUAL, its
# paragraph of the manual page (roff). FILES are data files that the program
# reads from its own folder. A game joins the program by tolvane_jeu (in
# TolvaneDossiers.cmake), which reads all this back.
function(tolvane_game name)
  # PARSE_ARGV keeps the semicolons of the texts.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TITLE;ABOUT;ABOUT_FR;MANUAL" "ENGINE;WINDOW;ENTRY;FILES")
  foreach(required TITLE ABOUT ABOUT_FR MANUAL ENTRY)
    if(NOT ARG_${required})
      message(FATAL_ERROR "tolvane_game(${name}): ${required} is missing")
    endif()
  endforeach()
  if(NOT ARG_TITLE MATCHES "&[A-Za-z]")
    message(FATAL_ERROR "tolvane_game(${name}): TITLE needs \"&\" before its access key")
  endif()
  add_library(${name} STATIC ${ARG_ENGINE})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC shell)
  add_library(${name}_window STATIC ${ARG_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name} ui)
  add_library(${name}_entry STATIC ${ARG_ENTRY})
  target_link_libraries(${name}_entry PUBLIC ${name}_window menu)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MANUAL} manual)
  # Its own comment lines (licence, what it holds) stay in the folder.
  string(REGEX REPLACE "\\.\\\\\"[^\n]*\n" "" manual "${manual}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_MANUAL})
  set(files)
  foreach(file ${ARG_FILES})
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    configure_file(${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TOLVANE_GAMES_BUILT ${name})
  set_property(GLOBAL PROPERTY TOLVANE_GAME_${name}_TITLE "${ARG_TITLE}")
  set_property(GLOBAL PROPERTY TOLVANE_GAME_${name}_ABOUT "${ARG_ABOUT}")
  set_property(GLOBAL PROPERTY TOLVANE_GAME_${name}_ABOUT_FR "${ARG_ABOUT_FR}")
  set_property(GLOBAL PROPERTY TOLVANE_GAME_${name}_MANUAL "${manual}")
  set_property(GLOBAL PROPERTY TOLVANE_GAME_${name}_FILES "${files}")
endfunction()

# The one line that joins a game's folder to the program: the menu, the
# packaging texts and the checks all follow the list this makes, in its order.
function(tolvane_jeu folder)
  add_subdirectory(${folder})
  get_property(title GLOBAL PROPERTY TOLVANE_GAME_${folder}_TITLE)
  if(NOT title)
    message(FATAL_ERROR "tolvane_jeu(${folder}): its CMakeLists.txt declares no tolvane_game(${folder} ...)")
  endif()
  set_property(GLOBAL APPEND PROPERTY TOLVANE_GAMES ${folder})
endfunction()

# Writes a C++ source that defines `function`, the list of `games` in their
# order, each joined to its folder's menu entry.
function(tolvane_games_source output function)
  set(declarations "")
  set(entries "")
  foreach(game ${ARGN})
    get_property(title GLOBAL PROPERTY TOLVANE_GAME_${game}_TITLE)
    string(REPLACE "\\" "\\\\" title "${title}")
    string(REPLACE "\"" "\\\"" title "${title}")
    string(APPEND declarations "namespace ${game} {\nEntreeDeMenu Entree();\n}\n")
    string(APPEND entries "      Joindre(\"${game}\", \"${title}\", ${game}::Entree()),\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "// Made by the build from the games that cmake/TolvaneDossiers.cmake declares.

#include \"jeux.h\"

${declarations}
const std::vector<JeuDuProgramme>& ${function}() {
  static const std::vector<JeuDuProgramme> jeux = {
${entries}  };
  return jeux;
}
" @ONLY)
endfunction()
