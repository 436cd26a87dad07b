#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under /usr in a temporary DESTDIR and composes the software
# centre catalog from it, as distributions do: every hint but pedantic ones fails.
# Usage: compose.sh BUILD_FOLDER APP_ID
set -euo pipefail
build="$1"
id="$2"
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
arbre="$dossier/arbre"
DESTDIR="$arbre" "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
(cd "$dossier" && appstreamcli compose --no-net --prefix=/usr --origin=tolvane \
  --result-root="$dossier/resultat" --hints-dir="$dossier/indices" "$arbre")

catalogue="$dossier/resultat/usr/share/swcatalog/xml/tolvane.xml.gz"
if ! zgrep -q "<id>$id</id>" "$catalogue" 2>/dev/null; then
  echo "the catalog lacks $id"
  exit 1
fi
# The hints file lists every tag with its severity, then the tags found.
indices="$dossier/indices/tolvane.hints.yaml"
trouves="$(awk '/^- Unit:/ {unit = 1} unit && $1 == "-" && $2 == "tag:" {print $3}' "$indices")"
echec=0
for tag in $trouves; do
  gravite="$(awk -v t="$tag" '$1 == "-" && $2 == "Tag:" {courant = $3} courant == t && $1 == "Severity:" {print $2; exit}' "$indices")"
  echo "$gravite: $tag"
  if [ "$gravite" != pedantic ]; then echec=1; fi
done
exit $echec
