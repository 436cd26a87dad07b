# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static site: the page, its script and style, the program as .js and
# .wasm with KOVAR.PRM inside, and a favicon from the program's icon.
set(page index.html page.js page.css)
set_target_properties(tolvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLVANE_SITE})
# KOVAR.PRM sits beside the program in its folder, "/" in the page.
target_link_options(tolvane PRIVATE
  "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/carre_magique/KOVAR.PRM@/KOVAR.PRM"
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[])
foreach(file ${page})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/site/${file} ${TOLVANE_SITE}/${file} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/32.png ${TOLVANE_SITE}/favicon.png COPYONLY)
set_property(TARGET tolvane APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/carre_magique/KOVAR.PRM)
