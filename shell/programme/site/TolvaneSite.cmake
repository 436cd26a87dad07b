# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static site: the page, its script and style, the program as .js and
# .wasm with the games' data files inside, a favicon and the icons from the program's icon,
# the manifest and the service worker that keeps it all for use with no
# network; and the whole site in one file, build-web/tolvane.html.
set(page page.js page.css manifest.webmanifest)
set_target_properties(tolvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLVANE_SITE})
# The games' data files (KOVAR.PRM) sit beside the program in its folder, "/"
# in the page.
set(embarques)
foreach(jeu ${jeux})
  get_property(files GLOBAL PROPERTY TOLVANE_GAME_${jeu}_FILES)
  foreach(file ${files})
    get_filename_component(nom ${file} NAME)
    list(APPEND embarques "SHELL:--embed-file ${file}@/${nom}")
    set_property(TARGET tolvane APPEND PROPERTY LINK_DEPENDS ${file})
  endforeach()
endforeach()
target_link_options(tolvane PRIVATE ${embarques} -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
                    -sEXPORTED_RUNTIME_METHODS=[])
foreach(file ${page})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/site/${file} ${TOLVANE_SITE}/${file} COPYONLY)
endforeach()
# The page names the licence and links the project's home page, where the source is;
# its description names the games of the list.
include(TolvaneTextes)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/site/index.html ${TOLVANE_SITE}/index.html @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/32.png ${TOLVANE_SITE}/favicon.png COPYONLY)
foreach(size 192 512)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/${size}.png ${TOLVANE_SITE}/icon-${size}.png
                 COPYONLY)
endforeach()
# The program's own files come with the target tolvane, made before.
set(kept index.html ${page} favicon.png icon-192.png icon-512.png)
list(TRANSFORM kept PREPEND ${TOLVANE_SITE}/ OUTPUT_VARIABLE kept_paths)
list(APPEND kept tolvane.js tolvane.wasm)
list(JOIN kept "," kept)
add_custom_command(
  OUTPUT ${TOLVANE_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${TOLVANE_SITE} -DFILES=${kept}
          -DMODEL=${CMAKE_CURRENT_SOURCE_DIR}/site/sw.js -P ${CMAKE_CURRENT_SOURCE_DIR}/site/hors_ligne.cmake
  DEPENDS tolvane ${kept_paths} ${CMAKE_CURRENT_SOURCE_DIR}/site/sw.js
          ${CMAKE_CURRENT_SOURCE_DIR}/site/hors_ligne.cmake
  VERBATIM)
# Debian's python, under which emcc runs and where Selenium is.
find_program(TOLVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TOLVANE_PYTHON python3)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/tolvane.html
  COMMAND ${TOLVANE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/site/un_fichier.py ${TOLVANE_SITE}
          ${CMAKE_BINARY_DIR}/tolvane.html
  DEPENDS tolvane ${kept_paths} ${CMAKE_CURRENT_SOURCE_DIR}/site/un_fichier.py
  VERBATIM)
add_custom_target(site ALL DEPENDS ${TOLVANE_SITE}/sw.js ${CMAKE_BINARY_DIR}/tolvane.html)
# In a page of its own for site/bench/mesures.py, which serves the build folder.
set_target_properties(coups_mesure PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_options(coups_mesure PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=web)

# The site in headless Chromium (skipped, code 77, without Chromium, its driver
# or Selenium): played, then with no network, and the one file from a folder.
if(BUILD_TESTING)
  add_test(NAME browser COMMAND ${TOLVANE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/site/tests/navigateur.py
                                ${TOLVANE_SITE} ${PROJECT_SOURCE_DIR})
  set_tests_properties(browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
  # The site by ear: Chromium under Orca on the desktop check's private desktop
  # (skipped, code 77, without Orca, Chromium or their tools). Its own limit,
  # 840 s, starts once no other Orca of its user runs, which it waits for up to
  # 600 s; it runs alone, as Orca lags under load.
  add_test(NAME screen_reader_browser
           COMMAND ${TOLVANE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/site/tests/lecteur_navigateur.py
                   ${TOLVANE_SITE} ${PROJECT_SOURCE_DIR})
  set_tests_properties(screen_reader_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500
                       RUN_SERIAL TRUE)
  add_test(NAME browser_offline
           COMMAND ${TOLVANE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/site/tests/hors_ligne.py ${TOLVANE_SITE}
                   ${CMAKE_BINARY_DIR}/tolvane.html ${PROJECT_HOMEPAGE_URL})
  set_tests_properties(browser_offline PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
