# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its model: the list of the site's files
# and, as its version, a digest of them all, so that each build that changes a
# file replaces what browsers keep.
# Usage: cmake -DSITE=folder -DFILES=a,b,c -DMODEL=sw.js -P hors_ligne.cmake
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
list(JOIN quoted ", " quoted)
string(SHA256 VERSION "${digests}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
set(FILES "${quoted}")
configure_file("${MODEL}" "${SITE}/sw.js" @ONLY)
