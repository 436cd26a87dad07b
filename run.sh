#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need when it is missing (never the test
# tools: test.sh installs those), builds and starts Tolvane.
# With --web: builds the browser version (emscripten alone) and serves it here.
set -euo pipefail
if [ "${1:-}" = "--web" ]; then
  source "$(dirname "$0")/scripts/web.sh" --play
  [ -n "$web" ] || exit 1
  port="${TOLVANE_PORT:-8000}"
  echo "Tolvane in a browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/site"
fi
source "$(dirname "$0")/scripts/prepare.sh" --play build -DBUILD_TESTING=OFF
exec "$build/tolvane"
