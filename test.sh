#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
# With --sanitize: the same under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  options=(-DTOLVANE_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/scripts/lsan.supp print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  folder=build
  options=()
fi
# run.sh leaves the tests out of the same folder; they come back here.
options+=(-DBUILD_TESTING=ON)
source "$(dirname "$0")/scripts/prepare.sh" "$folder" "${options[@]}"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
# The browser version: the engine tests under node, the site in Chromium, with
# the release's own emscripten (3.1.6 on Debian 12, 3.1.69 on Debian 13).
if [ "$folder" = build ]; then
  source "$root/scripts/web.sh"
  if [ -n "$web" ]; then
    cd "$web"
    ctest --output-on-failure -j"$(nproc)"
  fi
fi
