#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from launch until the window is mapped, for Tolvane's menu and for a bare
# Qt window with the same seven controls, one after the other in each round so
# that both meet the same load. Tolvane runs installed (in a temporary prefix),
# so that it loads its icons as a user's does. Uses the display given, or a
# virtual one of its own when there is none; needs Xvfb, xdotool and a build.
# Usage: shell/programme/bench/demarrage.sh BUILD_FOLDER [RUNS]
set -euo pipefail
build="$(cd "$1" && pwd)"
runs="${2:-20}"
root="$(cd "$(dirname "$0")/../../.." && pwd)"

prefixe="$(mktemp -d)"
source "$root/packaging/tests/affichage.sh"
trap 'arreter_affichage; rm -rf "$prefixe"' EXIT
if [ -z "${DISPLAY:-}" ]; then demarrer_affichage; fi
cmake --install "$build" --prefix "$prefixe" >/dev/null
tolvane="$(find "$prefixe" -type f -name tolvane -perm -u+x -print -quit)"
nu="$build/shell/programme/menu_nu"

mesurer() {  # program, window name
  local debut fin
  debut=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  local pid=$!
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do :; done
  fin=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((fin - debut) / 1000))
}

mediane() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in 1 2 3; do mesurer "$tolvane" "^Tolvane" >/dev/null; mesurer "$nu" "^Menu nu" >/dev/null; done
temps_tolvane=()
temps_nu=()
for _ in $(seq "$runs"); do
  temps_tolvane+=("$(mesurer "$tolvane" "^Tolvane")")
  temps_nu+=("$(mesurer "$nu" "^Menu nu")")
done
t=$(printf '%s\n' "${temps_tolvane[@]}" | mediane)
n=$(printf '%s\n' "${temps_nu[@]}" | mediane)
echo "median time to map, microseconds: tolvane $t, bare window $n"
awk -v t="$t" -v n="$n" 'BEGIN {printf "tolvane / bare = %.3f\n", t / n}'
