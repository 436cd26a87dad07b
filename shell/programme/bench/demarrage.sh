#!/usr/bin/env bash
# Time from launch until the window is mapped, for Tolvane's menu and for a bare
# Qt window with the same seven controls. Needs a display with no other such
# window open, xdotool and a build.
# Usage: shell/programme/bench/demarrage.sh BUILD_FOLDER [RUNS]
set -euo pipefail
build="$1"
runs="${2:-20}"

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

for _ in 1 2 3; do mesurer "$build/tolvane" "^Tolvane" >/dev/null; mesurer "$build/shell/programme/menu_nu" "^Menu nu" >/dev/null; done
tolvane=$(for _ in $(seq "$runs"); do mesurer "$build/tolvane" "^Tolvane"; done | mediane)
nu=$(for _ in $(seq "$runs"); do mesurer "$build/shell/programme/menu_nu" "^Menu nu"; done | mediane)
echo "median time to map, microseconds: tolvane $tolvane, bare window $nu"
awk -v t="$tolvane" -v n="$nu" 'BEGIN {printf "tolvane / bare = %.3f\n", t / n}'
