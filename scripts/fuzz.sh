#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target under libFuzzer for the given time (seconds, 60 by
# default), one after the other; names after the time pick some targets only.
#   scripts/fuzz.sh 600 valeur_texte_fuzz
# Builds with clang into build-fuzz/. The corpus grows in build-fuzz/corpus/;
# a finding is saved in build-fuzz/trouvailles/ and ends the script in failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-60}"
shift || true
cibles=("$@")
if ((${#cibles[@]} == 0)); then
  cibles=($(cd "$root/fuzz/corpus" && ls))
fi

if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed'; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTOLVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${cibles[@]}"

mkdir -p "$build/trouvailles"
for cible in "${cibles[@]}"; do
  corpus="$build/corpus/$cible"
  mkdir -p "$corpus"
  echo "== $cible: ${duree} s"
  "$build/fuzz/$cible" -max_total_time="$duree" -print_final_stats=1 \
    -artifact_prefix="$build/trouvailles/$cible-" "$corpus" "$root/fuzz/corpus/$cible"
done
