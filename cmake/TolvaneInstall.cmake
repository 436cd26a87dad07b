# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the program beside its games' data files (KOVAR.PRM) in a
# folder of its own, a relative link on the PATH, and the desktop entry, metainfo, icons and man page.
include(GNUInstallDirs)

set(TOLVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tolvane
    CACHE STRING "Folder, under the prefix, that holds the program and KOVAR.PRM")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staging ${PROJECT_BINARY_DIR}/packaging)
set(kovar_prm ${PROJECT_SOURCE_DIR}/carre_magique/KOVAR.PRM)
# Installed folders are rwxr-xr-x whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program reads KOVAR.PRM from the folder of its real file, which
# /proc/self/exe gives even when it is started through the link.
install(TARGETS tolvane RUNTIME DESTINATION ${TOLVANE_PROGRAM_DIR})
foreach(jeu ${TOLVANE_JEUX})
  get_property(files GLOBAL PROPERTY TOLVANE_GAME_${jeu}_FILES)
  if(files)
    install(FILES ${files} DESTINATION ${TOLVANE_PROGRAM_DIR})
  endif()
endforeach()
# What dh_strip takes away besides the symbols: the compilers' names.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TOLVANE_PROGRAM_DIR}/tolvane\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The command is a relative link, so that the tree works under any prefix or
# DESTDIR. Under /usr it goes to games/, where Debian puts games; any other
# prefix keeps bin/.
set(TOLVANE_SYSTEM_BINDIR games)
foreach(folder ${CMAKE_INSTALL_BINDIR} ${TOLVANE_SYSTEM_BINDIR})
  file(RELATIVE_PATH lien /prefix/${folder} /prefix/${TOLVANE_PROGRAM_DIR}/tolvane)
  file(MAKE_DIRECTORY ${staging}/${folder})
  file(CREATE_LINK ${lien} ${staging}/${folder}/tolvane SYMBOLIC)
endforeach()
install(CODE "
  set(folder ${CMAKE_INSTALL_BINDIR})
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(folder ${TOLVANE_SYSTEM_BINDIR})
  endif()
  file(INSTALL \"${staging}/\${folder}/tolvane\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${folder}\")")

# The program finds its icons from its own folder when the icon theme has not
# got them (any prefix but /usr or ~/.local).
file(RELATIVE_PATH icons_from_program /prefix/${TOLVANE_PROGRAM_DIR}
     /prefix/${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set_source_files_properties(${PROJECT_SOURCE_DIR}/ui/qt/identity.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/ui
  PROPERTIES COMPILE_DEFINITIONS
  "TOLVANE_APP_ID=\"${TOLVANE_APP_ID}\";TOLVANE_ICONS_FROM_PROGRAM=\"${icons_from_program}\"")
# The desktop entry, the metainfo and the man page name and count the games
# (TolvaneTextes.cmake).
configure_file(${packaging}/${TOLVANE_APP_ID}.desktop.in ${staging}/${TOLVANE_APP_ID}.desktop @ONLY)
install(FILES ${staging}/${TOLVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging}/${TOLVANE_APP_ID}.svg DESTINATION ${icons}/scalable/apps)
# Each PNG is the SVG drawn at its size: rsvg-convert -w N -h N (librsvg2-bin).
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${packaging}/icons/${size}.png DESTINATION ${icons}/${size}x${size}/apps
          RENAME ${TOLVANE_APP_ID}.png)
endforeach()

# The metainfo, the man page and the changelog carry the version and release
# date of the project.
# AppStream 1.0 (Debian 13) names the developer in <developer>, which 0.16
# (Debian 12) does not know, and deprecates 0.16's <developer_name>: each
# validates and composes without a note only in its own form, so the metainfo
# takes the form of the AppStream it is built with (1.0's when there is none).
find_program(APPSTREAMCLI appstreamcli)
set(appstream_version 1.0)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version
                  ERROR_QUIET)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" appstream_version "${appstream_version}")
  if(NOT appstream_version)
    set(appstream_version 1.0)
  endif()
endif()
set(developer "The Tolvane developers")
set(developer_fr "Les développeurs de Tolvane")
if(appstream_version VERSION_LESS 1.0)
  string(CONCAT TOLVANE_METAINFO_DEVELOPER "<developer_name>${developer}</developer_name>\n"
         "  <developer_name xml:lang=\"fr\">${developer_fr}</developer_name>")
else()
  string(CONCAT TOLVANE_METAINFO_DEVELOPER "<developer id=\"io.github.tolvane\">\n"
         "    <name>${developer}</name>\n    <name xml:lang=\"fr\">${developer_fr}</name>\n"
         "  </developer>")
endif()
configure_file(${packaging}/${TOLVANE_APP_ID}.metainfo.xml.in ${staging}/${TOLVANE_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${staging}/${TOLVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page names the folders chosen above and quotes the installed
# KOVAR.PRM.
file(READ ${kovar_prm} TOLVANE_KOVAR_PRM)
string(STRIP "${TOLVANE_KOVAR_PRM}" TOLVANE_KOVAR_PRM)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kovar_prm})
configure_file(${packaging}/tolvane.6.in ${staging}/tolvane.6 @ONLY)

# The Debian changelog dates its entry as RFC 2822 does, weekday first.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${TOLVANE_RELEASE_DATE}")
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2} - 1")
math(EXPR day "${CMAKE_MATCH_3}")
# Sakamoto's rule for the day of the week, Sunday being 0.
set(shifts 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET shifts ${month} shift)
if(month LESS 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${shift} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
list(GET months ${month} month)
set(TOLVANE_RELEASE_DATE_RFC2822
    "${weekday}, ${CMAKE_MATCH_3} ${month} ${CMAKE_MATCH_1} 00:00:00 +0000")
configure_file(${packaging}/changelog.in ${staging}/changelog @ONLY)

# Debian keeps man pages and changelogs compressed.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/tolvane)
install(FILES ${packaging}/copyright DESTINATION ${doc})
install(FILES ${packaging}/tolvane.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tolvane)
find_program(GZIP gzip)
if(GZIP)
  foreach(file tolvane.6 changelog)
    add_custom_command(OUTPUT ${staging}/${file}.gz COMMAND ${GZIP} -9nf -k ${staging}/${file}
                       DEPENDS ${staging}/${file} VERBATIM)
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${staging}/tolvane.6.gz ${staging}/changelog.gz)
  install(FILES ${staging}/tolvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${staging}/changelog.gz DESTINATION ${doc})
else()
  install(FILES ${staging}/tolvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${staging}/changelog DESTINATION ${doc})
endif()

if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry
             COMMAND ${DESKTOP_FILE_VALIDATE} ${staging}/${TOLVANE_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME metainfo
             COMMAND ${APPSTREAMCLI} validate --pedantic --no-net
                     ${staging}/${TOLVANE_APP_ID}.metainfo.xml)
  endif()
  # Drives the installed program on a display of its own.
  find_program(XVFB Xvfb)
  find_program(XDOTOOL xdotool)
  find_program(XPROP xprop)
  if(XVFB AND XDOTOOL AND XPROP)
    add_test(NAME installed_program
             COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND} ${packaging}/tests/installe.sh ${PROJECT_BINARY_DIR} ${CMAKE_INSTALL_BINDIR}
                     ${TOLVANE_PROGRAM_DIR} ${TOLVANE_APP_ID})
    set_tests_properties(installed_program PROPERTIES RESOURCE_LOCK display TIMEOUT 120)
  endif()
  if(XVFB)
    add_test(NAME display_check COMMAND ${packaging}/tests/sans_affichage.sh $<TARGET_FILE:tolvane>)
    set_tests_properties(display_check PROPERTIES TIMEOUT 120)
  endif()
  # What software centres make of the installed tree (package appstream-compose).
  find_program(APPSTREAMCLI_COMPOSE appstreamcli-compose PATHS /usr/libexec)
  if(APPSTREAMCLI AND APPSTREAMCLI_COMPOSE)
    add_test(NAME appstream_compose
             COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND} ${packaging}/tests/compose.sh
                     ${PROJECT_BINARY_DIR} ${TOLVANE_APP_ID})
  endif()
  # Plays each game by keyboard under the Orca screen reader and checks what it
  # said; it skips, saying what is missing, without Orca and speech-dispatcher.
  find_program(ORCA orca)
  find_program(SPEECH_DISPATCHER speech-dispatcher)
  if(NOT ORCA OR NOT SPEECH_DISPATCHER)
    message(STATUS "The screen-reader check will skip: orca or speech-dispatcher is missing")
  endif()
  add_test(NAME screen_reader COMMAND ${packaging}/tests/lecteur_ecran.py $<TARGET_FILE:tolvane>)
  # Its own limit, 1080 s (up to 300 s of them for a slow desktop to start),
  # starts once no other Orca runs, which it waits for up to 600 s.
  set_tests_properties(screen_reader PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK display
                                                TIMEOUT 1800)
endif()
