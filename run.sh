#!/usr/bin/env bash
# Installs what is missing, builds and starts Tolvane.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh" build
exec "$build/tolvane"
