#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Tolvane on Debian 13 as a new user would: in a Debian 13 root, a fresh
# clone of the committed HEAD runs the README's test command, then builds and
# installs the package with the README's Install commands; lintian (pedantic)
# and appstreamcli must find no error and no warning in it.
# The root is made once with debootstrap from this machine's own Debian mirror
# and kept outside the clone, in TOLVANE_DEBIAN13 (/var/cache/tolvane/debian13),
# so that later runs only bring it up to date. Run as root.
# Usage: scripts/debian13.sh
set -euo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
racine="${TOLVANE_DEBIAN13:-/var/cache/tolvane/debian13}"
if [ "$(id -u)" -ne 0 ]; then
  echo "debian13.sh: debootstrap and chroot need root" >&2
  exit 1
fi

# The archive from which this machine gets its own release, read from APT's
# sources in either format; deb.debian.org when none is found.
miroir() {
  local version fichier
  version="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  for fichier in /etc/apt/sources.list.d/*.sources; do
    [ -f "$fichier" ] || continue
    awk -v version="$version" 'BEGIN {RS = ""}
      {types = suites = uris = ""; actif = 1
       n = split($0, lignes, "\n")
       for (i = 1; i <= n; i++) {
         if (lignes[i] ~ /^Types:/) types = lignes[i]
         if (lignes[i] ~ /^Suites:/) suites = lignes[i] " "
         if (lignes[i] ~ /^URIs:/) uris = lignes[i]
         if (lignes[i] ~ /^Enabled:[ \t]*no/) actif = 0
       }
       if (actif && types ~ /[ \t]deb([ \t]|$)/ && suites ~ ("[ \t]" version "[ \t]")) {
         split(uris, mots, /[ \t]+/); print mots[2]
       }}' "$fichier"
  done
  for fichier in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$fichier" ] || continue
    awk -v version="$version" '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      if ($(i + 1) == version) print $i}' "$fichier"
  done
  echo http://deb.debian.org/debian
}

mkdir -p "$(dirname "$racine")"
exec 9>"$racine.lock"
flock 9  # one run at a time uses the root

if [ ! -x "$racine/usr/bin/git" ]; then
  command -v debootstrap >/dev/null || {
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
  }
  # awk reads every line: head would leave miroir writing into a closed pipe,
  # which pipefail turns into the end of the script.
  adresse="$(miroir | awk 'NR == 1')"
  echo "Making a Debian 13 root in $racine from $adresse"
  rm -rf "$racine.part"
  debootstrap --variant=minbase --include=git,ca-certificates trixie "$racine.part" "$adresse"
  # A user's apt install asks before it installs; here nobody answers.
  echo 'APT::Get::Assume-Yes "true";' >"$racine.part/etc/apt/apt.conf.d/90tolvane"
  mv "$racine.part" "$racine"
fi

# Every mount made below is undone on the way out, whatever happens, a signal
# included; the clone goes with them.
montes=()
demonter() {
  local i
  for ((i = ${#montes[@]} - 1; i >= 0; i--)); do
    umount "${montes[i]}" 2>/dev/null || umount -l "${montes[i]}" || true
  done
  rm -rf "$racine/root/tolvane"
}
trap demonter EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
monter() {  # what, where (under the root), mount's options
  local cible="$racine$2"
  mkdir -p "$cible"
  mount "${@:3}" "$1" "$cible"
  montes+=("$cible")
}
# /proc, /sys and /dev for the compilers, Xvfb and Orca; a /run and /dev/shm of
# the root's own, so that nothing in it reaches the machine's services. No test
# reads outside the clone.
monter proc /proc -t proc
monter /sys /sys --bind
monter /dev /dev --bind
monter /dev/pts /dev/pts --bind
monter tmpfs /dev/shm -t tmpfs -o mode=1777
monter tmpfs /run -t tmpfs -o mode=755
cp -L /etc/resolv.conf "$racine/etc/resolv.conf"

dans() {  # a command in the root, from the clone, in a clean environment
  chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -euo pipefail -c "cd /root/tolvane && $1"
}

rm -rf "$racine/root/tolvane"
git clone -q --no-hardlinks "$source" "$racine/root/tolvane"
git -C "$racine/root/tolvane" checkout -q --detach "$(git -C "$source" rev-parse HEAD)"
chroot "$racine" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  /bin/bash -c 'apt-get update -q && apt-get upgrade -q' >/dev/null

# The README's commands, as written there.
bloc() {  # the first sh block after the heading
  awk -v titre="$1" '$0 == titre {dedans = 1} dedans && /^```sh$/ {lire = 1; next}
                     lire && /^```$/ {exit} lire {print}' "$source/README.md"
}
essai="$(bloc '## Quick start' | grep -E '^\./test\.sh' | sed 's/[[:space:]]*#.*//')"
installation="$(bloc '## Install')"
if [ -z "$essai" ] || [ -z "$installation" ]; then
  echo "debian13.sh: the README's test or Install commands were not found" >&2
  exit 1
fi

echo "== Debian 13: $essai"
dans "$essai"
echo "== Debian 13: the README's Install commands"
dans "$installation"
echo "== Debian 13: lintian and appstreamcli on the installed package"
rapport="$(dans 'lintian --pedantic --display-info build-paquet/tolvane_*.deb 2>&1' || true)"
echo "$rapport"
echec=0
if grep -qE '^[EW]: ' <<<"$rapport"; then
  echo "lintian finds errors or warnings on Debian 13"
  echec=1
fi
dans 'appstreamcli validate --pedantic --no-net /usr/share/metainfo/*.metainfo.xml' || echec=1
dans 'apt-get purge -q tolvane' >/dev/null || echec=1
if ((echec)); then exit 1; fi
echo "Debian 13: the tests pass, the package is lintian-clean and its metainfo validates."
