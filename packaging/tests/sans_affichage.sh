#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whatever display the session's variables name, the program either runs or
# says in French which display it could not open and ends with status 1; it
# never aborts. One row per session, on a virtual X display of its own.
# Usage: sans_affichage.sh PROGRAM
set -euo pipefail
programme="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/affichage.sh"

runtime="$(mktemp -d)"  # an XDG_RUNTIME_DIR without any Wayland socket
trap 'arreter_affichage; rm -rf "$runtime"' EXIT
demarrer_affichage
x="$DISPLAY"

# Whether X display N is free: no lock, no socket (in /tmp, or abstract, which a
# chroot or a private /tmp does not show as a file), nothing listening on its
# TCP port. Numbers from 1000 stay clear of those that X servers take first.
libre() {
  local port
  port="$(printf '%04X' $((6000 + $1)))"
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] &&
    ! grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null &&
    ! awk -v p=":$port" '$2 ~ p "$" && $4 == "0A" {found = 1} END {exit !found}' \
      /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
absent=1000
until libre "$absent"; do absent=$((absent + 1)); done

# Variables of the session | what must follow: "runs", or a part of the message.
lignes=(
  "|aucun affichage graphique (la variable DISPLAY n'est pas définie)"
  "DISPLAY=:$absent|impossible d'ouvrir l'affichage X « :$absent »"
  "DISPLAY=localhost:$absent|impossible d'ouvrir l'affichage X « localhost:$absent »"
  "DISPLAY=$x|runs"
  "WAYLAND_DISPLAY=absent|impossible d'ouvrir l'affichage Wayland « absent »"
  "WAYLAND_DISPLAY=absent DISPLAY=$x|runs"
  "XDG_SESSION_TYPE=wayland DISPLAY=$x|runs"
  "QT_QPA_PLATFORM=wayland DISPLAY=$x|impossible d'ouvrir l'affichage Wayland « wayland-0 »"
  "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=absent DISPLAY=$x|runs"
  "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=absent DISPLAY=:$absent|impossible d'ouvrir ni l'affichage Wayland « absent » ni l'affichage X « :$absent »"
  "QT_QPA_PLATFORM=xcb|aucun affichage graphique"
  "QT_QPA_PLATFORM=xcb DISPLAY=$x|runs"
  "QT_QPA_PLATFORM=offscreen|runs"
  "QT_QPA_PLATFORM=nulle|impossible d'ouvrir la plateforme graphique « nulle »"
)

echec=0
for ligne in "${lignes[@]}"; do
  variables="${ligne%%|*}"
  attendu="${ligne#*|}"
  read -ra affectations <<<"$variables"
  # Still running after two seconds counts as running; a refusal may take longer
  # on a busy machine.
  duree=20
  if [ "$attendu" = runs ]; then duree=2; fi
  set +e
  sortie="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" "${affectations[@]}" timeout "$duree" "$programme" 2>&1)"
  statut=$?
  set -e
  if [ "$attendu" = runs ]; then
    bon=$((statut == 124))
  else
    bon=$((statut == 1))
    grep -qF -- "tolvane : $attendu" <<<"$sortie" || bon=0
  fi
  if ((bon)); then
    echo "ok   [$variables] $statut"
  else
    echo "FAIL [$variables] expected: $attendu; status $statut, said: $sortie"
    echec=1
  fi
done
exit $echec
