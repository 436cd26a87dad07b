#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and starts the installed bin/tolvane,
# through its link, on a virtual display: the menu must show and "Carré Magique"
# must open with the installed KOVAR.PRM; without that file it must not. The
# windows must carry the installed icon, and the X11 class the desktop entry
# names.
# Usage: installe.sh BUILD_FOLDER BINDIR PROGRAM_DIR APP_ID (folders under the prefix)
set -euo pipefail
build="$1"
bindir="$2"
programdir="$3"
id="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/affichage.sh"

dest="$(mktemp -d)"
trap 'arreter_affichage; rm -rf "$dest"' EXIT
prefix=/opt/tolvane-essai
DESTDIR="$dest" "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
root="$dest$prefix"

lien="$(readlink "$root/$bindir/tolvane")"
case "$lien" in
  /*) echo "bin/tolvane points to an absolute path: $lien"; exit 1 ;;
esac
test -x "$root/$bindir/tolvane" || { echo "bin/tolvane does not lead to the program"; exit 1; }
test -f "$root/$programdir/KOVAR.PRM" || { echo "KOVAR.PRM is not beside the program"; exit 1; }

demarrer_affichage

classe="$(sed -n 's/^StartupWMClass=//p' "$root/share/applications/$id.desktop")"
# Ends the run, and the program $pid, if the window lacks the class of the
# desktop entry or an icon.
identite() {  # window, its name
  local wm_class probleme=""
  wm_class="$(xprop -id "$1" WM_CLASS)"
  if [[ "$wm_class" != *", \"$classe\"" ]]; then
    probleme="$2: $wm_class, but the desktop entry says StartupWMClass=$classe"
  else
    # Qt may give the icon just after the window shows.
    local fin=$((SECONDS + 5))
    until xprop -id "$1" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; do
      if ((SECONDS >= fin)); then
        probleme="$2 has no icon (_NET_WM_ICON)"
        break
      fi
      sleep 0.2
    done
  fi
  if [ -n "$probleme" ]; then
    echo "$probleme"
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
}

# Starts the program from a folder that holds no KOVAR.PRM, opens Carré Magique
# from the menu, and says whether its window showed.
ouvre_carre_magique() {
  (cd / && exec "$root/$bindir/tolvane") >"$dest/sortie" 2>&1 &
  local pid=$!
  local menu resultat=1
  menu="$(attendre_fenetre '^Tolvane    \[ Juin 2002 \]$' 20)" || {
    kill "$pid" 2>/dev/null
    echo "the menu did not show; the program said:"
    cat "$dest/sortie"
    exit 1
  }
  identite "$menu" "the menu"
  cliquer "$menu" 40 100  # "Carré &Magique"
  local jeu
  if jeu="$(attendre_fenetre '^Carré Magique$' 5)"; then
    identite "$jeu" "Carré Magique"
    resultat=0
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  return $resultat
}

ouvre_carre_magique || { echo "Carré Magique did not open from the installed program"; exit 1; }
mv "$root/$programdir/KOVAR.PRM" "$root/$programdir/KOVAR.PRM.absent"
if ouvre_carre_magique; then
  echo "Carré Magique opened without the installed KOVAR.PRM: the file was read from elsewhere"
  exit 1
fi
echo "the installed program starts, finds its KOVAR.PRM and opens Carré Magique; its windows carry"
echo "the icon and the X11 class $classe of the desktop entry"
