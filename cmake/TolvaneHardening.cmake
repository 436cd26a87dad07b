# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags Debian builds its packages with, as dpkg-buildflags gives
# them where it is installed: fortified functions, stack protector, full RELRO
# and BIND_NOW.
option(TOLVANE_HARDENING "Build with the flags of dpkg-buildflags (hardening=+all)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
# The sanitizers and libFuzzer bring their own checks; _FORTIFY_SOURCE needs
# optimisation, which a Debug build has not.
if(NOT TOLVANE_HARDENING OR NOT DPKG_BUILDFLAGS OR TOLVANE_SANITIZE OR TOLVANE_FUZZ
   OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source folder, so that -ffile-prefix-map writes its paths as
  # relative ones, whatever folder the build is made in.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type keeps its own choice of optimisation and debug information.
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
