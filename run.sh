#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Tolvane.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh" build
exec "$build/tolvane"
