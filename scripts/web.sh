# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh --web and test.sh: installs emscripten when it is missing,
# then configures and builds the browser version into build-web (the site in
# build-web/site, the same in one file in build-web/tolvane.html). Sets $web to
# that folder, or empties it, having said why, when emscripten cannot be had.
# With --play (run.sh), the site alone: no tests.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="$root/build-web"
if ! command -v emcmake >/dev/null || ! command -v cmake >/dev/null || ! command -v make >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: emscripten cmake make"
  { $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q \
      --no-install-recommends emscripten cmake make; } || true
fi
if ! command -v emcmake >/dev/null; then
  echo "SKIPPED: the browser version needs emscripten (apt install emscripten)"
  web=""
  return 0
fi
# emcc's optimizer runs under node and needs Debian's acorn, which a node that
# is not Debian's own does not find by itself.
if [ -d /usr/share/nodejs/acorn ]; then export NODE_PATH=/usr/share/nodejs; fi
testing=ON
if [ "${1:-}" = "--play" ]; then testing=OFF; fi
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_WERROR=ON \
  -DBUILD_TESTING="$testing" >/dev/null
cmake --build "$web" -j"$(nproc)"
