# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds into the folder given as $1 (extra CMake options
# after it). With --play first, only what building and playing need.
set -euo pipefail

# The same names on Debian 12 and 13. To build and play: the compiler, Qt's
# widgets, its platform plugins (X11; Wayland as the package recommends) and
# the fonts the windows use (DejaVu Sans, condensed).
play=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-dejavu-extra)
# To test, besides: GoogleTest; desktop-file-utils to reuse: the checks of the
# desktop files, the software centre catalog (librsvg2-common reads the SVG
# icon; installs without recommended packages leave it out), the Debian
# package, the installed program, the display check and the licences; xauth:
# xvfb-run, which xvfb only recommends; orca, speech-dispatcher and procps
# (pgrep): the screen-reader check; libbenchmark-dev: the benchmark of the
# moves (TOLVANE_BENCH); emscripten, chromium, chromium-driver and
# python3-selenium: the browser version and its test; chromium with orca,
# speech-dispatcher, xvfb and xdotool: the browser's screen-reader check.
test=(libgtest-dev desktop-file-utils appstream appstream-compose librsvg2-common dpkg-dev file
      lintian xvfb xauth xdotool x11-utils reuse orca speech-dispatcher procps libbenchmark-dev
      emscripten chromium chromium-driver python3-selenium)
if [ "${1:-}" = "--play" ]; then
  shift
  packages=("${play[@]}")
else
  packages=("${play[@]}" "${test[@]}")
fi
packages+=(${EXTRA_PACKAGES:-})
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/$1"
shift
# Warnings are errors for our own work; packagers leave them as warnings.
cmake -S "$root" -B "$build" -DTOLVANE_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
