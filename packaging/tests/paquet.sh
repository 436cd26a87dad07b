#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a build and checks what it holds and what it
# depends on: the program, its parameter file, the link in /usr/games, the
# desktop files, the copyright and changelog, the home page, and Qt 6 Widgets
# among the dependencies found in the linked libraries. Where lintian is
# installed, it must find no error and no warning.
# Usage: paquet.sh BUILD_FOLDER APP_ID PROGRAM_DIR
set -euo pipefail
build="$1"
id="$2"
programdir="$3"
sortie="$(mktemp -d)"
trap 'rm -rf "$sortie"' EXIT

(cd "$build" && "${CPACK:-cpack}" -G DEB -B "$sortie" >"$sortie/cpack.log" 2>&1) || {
  cat "$sortie/cpack.log"
  exit 1
}
paquet="$(ls "$sortie"/tolvane_*.deb)"
info="$(dpkg-deb --info "$paquet")"
contenu="$(dpkg-deb --contents "$paquet")"
echo "$info"
echo "$contenu"

echec=0
exige() {  # what, text, pattern
  if ! grep -qE -- "$3" <<<"$2"; then
    echo "MISSING $1 (${3})"
    echec=1
  fi
}
depends="$(grep -E '^ Depends:' <<<"$info")"
exige "dependency on Qt 6 Widgets" "$depends" 'libqt6widgets6'
exige "dependency on the window system plugin" "$depends" 'qt6-qpa-plugins'
exige "dependency on the condensed font" "$depends" 'fonts-dejavu-extra'
exige "recommended Wayland plugin" "$info" '^ Recommends: qt6-wayland$'
exige "section" "$info" '^ Section: games$'
exige "maintainer" "$info" '^ Maintainer: .+'
exige "home page" "$info" '^ Homepage: https://'
exige "long description" "$info" '^  .*Carré Magique'
exige "program" "$contenu" "^-rwxr-xr-x .* \./usr/$programdir/tolvane$"
exige "parameter file" "$contenu" "^-rw-r--r-- .* \./usr/$programdir/KOVAR\.PRM$"
exige "relative link among the games" "$contenu" "^l.* \./usr/games/tolvane -> \.\./[^ ]*tolvane/tolvane$"
exige "desktop entry" "$contenu" "\./usr/share/applications/$id\.desktop$"
exige "metainfo" "$contenu" "\./usr/share/metainfo/$id\.metainfo\.xml$"
exige "scalable icon" "$contenu" "\./usr/share/icons/hicolor/scalable/apps/$id\.svg$"
exige "48 pixel icon" "$contenu" "\./usr/share/icons/hicolor/48x48/apps/$id\.png$"
exige "man page" "$contenu" "\./usr/share/man/man6/tolvane\.6(\.gz)?$"
exige "copyright" "$contenu" "^-rw-r--r-- .* \./usr/share/doc/tolvane/copyright$"
exige "changelog" "$contenu" "^-rw-r--r-- .* \./usr/share/doc/tolvane/changelog\.gz$"
if grep -qvE '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx) ' <<<"$contenu"; then
  echo "modes other than 755 and 644:"
  grep -vE '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx) ' <<<"$contenu"
  echec=1
fi
if grep -q '/usr/local' <<<"$contenu"; then
  echo "the package installs into /usr/local"
  echec=1
fi
if command -v lintian >/dev/null; then
  rapport="$(lintian --pedantic --display-info "$paquet" 2>&1)" || true
  echo "$rapport"
  if grep -qE '^[EW]: ' <<<"$rapport"; then
    echo "lintian finds errors or warnings"
    echec=1
  fi
fi
exit $echec
