# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`cpack -G DEB` in the build folder), and its check.
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "${TOLVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TOLVANE_NOMBRE_JEUX} French number games against the computer")
# The games' lines come from the list of games (TolvaneTextes.cmake).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tolvane opens a main menu that shows the rules of ${TOLVANE_NOMBRE_JEUX} number games, each\n"
       "played in a window of its own against the computer. All texts are in French.\n"
       "${TOLVANE_DESCRIPTION_JEUX}"
       "It comes with a desktop menu entry, an icon and the manual page tolvane(6).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs with DESTDIR, so that the install rules see the prefix /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linked libraries do not tell: the window system plugin, and the
# semi-condensed sans-serif the windows ask for (DejaVu Sans Condensed).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")
# Wayland sessions run it natively with Qt's Wayland plugin, else through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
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
