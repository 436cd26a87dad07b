# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a virtual X display of its own for driving Tolvane's windows with xdotool.

demarrer_affichage() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  # Xvfb picks a free display and writes its number on the descriptor. Without
  # -noreset it resets whenever its last client leaves (each xdotool call, the
  # program killed between two runs), and refuses a program connecting meanwhile.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r numero <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$numero"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

arreter_affichage() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# Prints the id of the visible window whose title matches, waiting up to $2 seconds.
attendre_fenetre() {
  local fin=$((SECONDS + $2)) id
  while ((SECONDS < fin)); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Clicks at a point given in pixels from the window's top-left corner, raising
# the window first since game windows may cover it.
cliquer() {
  xdotool windowraise "$1"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
