#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Tolvane on a virtual display, opens each game from the menu and saves one
# PNG per window into docs/captures/ (or the folder given second).
# Needs the Debian packages xvfb, xdotool and imagemagick.
# Usage: scripts/captures.sh [PROGRAM [FOLDER]]   (PROGRAM defaults to build/tolvane)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$root/build/tolvane}"
dossier="${2:-$root/docs/captures}"
source "$root/packaging/tests/affichage.sh"
mkdir -p "$dossier"

demarrer_affichage
"$programme" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; arreter_affichage' EXIT

capturer() {  # window id, file name
  sleep 0.5  # lets the window finish painting
  import -window "$1" "$dossier/$2"
  echo "$dossier/$2"
}

menu="$(attendre_fenetre '^Tolvane    \[ Juin 2002 \]$' 20)"
capturer "$menu" menu.png
# The game buttons of the menu, in pixels from its top-left corner.
for jeu in "40 100|^Carré Magique$|carre_magique.png" "40 190|^Chausse Trappe$|chausse_trappe.png" \
  "40 285|^Tirs Croisés$|tirs_croises.png"; do
  IFS='|' read -r point titre fichier <<<"$jeu"
  # shellcheck disable=SC2086 # the point is two numbers
  cliquer "$menu" $point
  fenetre="$(attendre_fenetre "$titre" 10)"
  capturer "$fenetre" "$fichier"
done
