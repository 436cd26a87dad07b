# The Debian package (`cpack -G DEB` in the build folder), and its check.
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "Tolvane <tolvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three French number games against the computer")
set(CPACK_PACKAGE_DESCRIPTION [=[Tolvane opens a main menu that shows the rules of three number games, each
played in a window of its own against the computer. All texts are in French.
 - Carré Magique: change a shared number with an operation and a digit until
   its three digits are those of a line of a magic square.
 - Chausse Trappe: reach your secret number before the computer does, or
   guess its own.
 - Tirs Croisés: take digits from a 5 x 5 grid, always in the row or the
   column where the other side has just played.
It comes with a desktop menu entry, an icon and the manual page tolvane(6).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linked libraries do not tell: the window system plugin, and the
# semi-condensed sans-serif the windows ask for (DejaVu Sans Condensed).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)

if(BUILD_TESTING)
  find_program(DPKG_DEB dpkg-deb)
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(DPKG_DEB AND DPKG_SHLIBDEPS)
    add_test(NAME debian_package
             COMMAND ${CMAKE_COMMAND} -E env CPACK=${CMAKE_CPACK_COMMAND}
                     ${PROJECT_SOURCE_DIR}/packaging/tests/paquet.sh ${PROJECT_BINARY_DIR}
                     ${TOLVANE_APP_ID} ${TOLVANE_PROGRAM_DIR})
    set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
  endif()
endif()
