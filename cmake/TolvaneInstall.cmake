# Installation: the program beside its parameter file in a folder of its own, a
# relative link on the PATH, and the desktop entry, metainfo, icons and man page.
include(GNUInstallDirs)

set(TOLVANE_APP_ID io.github.tolvane.Tolvane)
set(TOLVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tolvane
    CACHE STRING "Folder, under the prefix, that holds the program and KOVAR.PRM")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staging ${PROJECT_BINARY_DIR}/packaging)
set(kovar_prm ${PROJECT_SOURCE_DIR}/carre_magique/KOVAR.PRM)

# The program reads KOVAR.PRM from the folder of its real file, which
# /proc/self/exe gives even when it is started through the link.
install(TARGETS tolvane RUNTIME DESTINATION ${TOLVANE_PROGRAM_DIR})
install(FILES ${kovar_prm} DESTINATION ${TOLVANE_PROGRAM_DIR})

# Relative, so that the tree works under any prefix or DESTDIR.
file(RELATIVE_PATH lien /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TOLVANE_PROGRAM_DIR}/tolvane)
file(MAKE_DIRECTORY ${staging})
file(CREATE_LINK ${lien} ${staging}/tolvane SYMBOLIC)
install(FILES ${staging}/tolvane DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${packaging}/${TOLVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${TOLVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging}/${TOLVANE_APP_ID}.svg DESTINATION ${icons}/scalable/apps)
# Each PNG is the SVG drawn at its size: rsvg-convert -w N -h N (librsvg2-bin).
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${packaging}/icons/${size}.png DESTINATION ${icons}/${size}x${size}/apps
          RENAME ${TOLVANE_APP_ID}.png)
endforeach()

# The man page names the folders chosen above and quotes the installed
# KOVAR.PRM; Debian keeps man pages compressed.
file(READ ${kovar_prm} TOLVANE_KOVAR_PRM)
string(STRIP "${TOLVANE_KOVAR_PRM}" TOLVANE_KOVAR_PRM)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kovar_prm})
configure_file(${packaging}/tolvane.6.in ${staging}/tolvane.6 @ONLY)
find_program(GZIP gzip)
if(GZIP)
  add_custom_command(OUTPUT ${staging}/tolvane.6.gz COMMAND ${GZIP} -9nf -k ${staging}/tolvane.6
                     DEPENDS ${staging}/tolvane.6 VERBATIM)
  add_custom_target(man_page ALL DEPENDS ${staging}/tolvane.6.gz)
  install(FILES ${staging}/tolvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  install(FILES ${staging}/tolvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry
             COMMAND ${DESKTOP_FILE_VALIDATE} ${packaging}/${TOLVANE_APP_ID}.desktop)
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    add_test(NAME metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net ${packaging}/${TOLVANE_APP_ID}.metainfo.xml)
  endif()
  # Drives the installed program on a display of its own.
  find_program(XVFB Xvfb)
  find_program(XDOTOOL xdotool)
  if(XVFB AND XDOTOOL)
    add_test(NAME installed_program
             COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND} ${packaging}/tests/installe.sh ${PROJECT_BINARY_DIR} ${CMAKE_INSTALL_BINDIR}
                     ${TOLVANE_PROGRAM_DIR})
    set_tests_properties(installed_program PROPERTIES RESOURCE_LOCK display TIMEOUT 120)
  endif()
  # Plays each game by keyboard under the Orca screen reader and checks what it
  # said; it skips, saying what is missing, without Orca and speech-dispatcher.
  find_program(ORCA orca)
  find_program(SPEECH_DISPATCHER speech-dispatcher)
  if(NOT ORCA OR NOT SPEECH_DISPATCHER)
    message(STATUS "The screen-reader check will skip: orca or speech-dispatcher is missing")
  endif()
  add_test(NAME screen_reader COMMAND ${packaging}/tests/lecteur_ecran.py $<TARGET_FILE:tolvane>)
  set_tests_properties(screen_reader PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK display
                                                TIMEOUT 900)
endif()
