#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and starts the installed bin/tolvane,
# through its link, on a virtual display: the menu must show and "Carré Magique"
# must open with the installed KOVAR.PRM; without that file it must not.
# Usage: installe.sh BUILD_FOLDER BINDIR PROGRAM_DIR (the last two under the prefix)
set -euo pipefail
build="$1"
bindir="$2"
programdir="$3"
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
  cliquer "$menu" 40 100  # "Carré &Magique"
  if attendre_fenetre '^Carré Magique$' 5 >/dev/null; then resultat=0; fi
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
echo "the installed program starts, finds its KOVAR.PRM and opens Carré Magique"
