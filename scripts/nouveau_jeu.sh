#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a new game from the skeleton: scripts/nouveau_jeu.sh DOSSIER "Titre"
# copies squelette/ to DOSSIER/ with its names changed (the engine class after
# the folder, the next free window kovarN, the title with a free access key),
# then joins it to the program by one tolvane_jeu line in
# cmake/TolvaneDossiers.cmake. It follows the checklist of docs/DESIGN.md,
# section 10; everything else (the menu, the packaging texts, the checks)
# follows from the list of games.
set -euo pipefail

usage() {
  echo "usage: scripts/nouveau_jeu.sh DOSSIER \"Titre\"  (DOSSIER in lower case: devinette, tour_de_hanoi)" >&2
  exit 2
}
[ $# -eq 2 ] || usage
dossier="$1"
titre="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
declarations=cmake/TolvaneDossiers.cmake

echec() {
  echo "nouveau_jeu.sh: $*" >&2
  exit 1
}

# The folder names the targets and the C++ namespace of its entry.
[[ "$dossier" =~ ^[a-z][a-z0-9_]*$ ]] || echec "« $dossier »: a folder name is lower case letters, digits and _, a letter first"
[[ "$dossier" != *__* && "$dossier" != *_ ]] || echec "« $dossier »: no double or trailing _"
case "$dossier" in
  shell | ui | squelette | cmake | docs | packaging | scripts | monkey | fuzz | build* | ui_* | menu | essai | testui)
    echec "« $dossier » is a folder or target of the program already" ;;
esac
[ ! -e "$dossier" ] || echec "« $dossier » exists already"
titre="$(printf '%s' "$titre" | tr -s ' ' | sed 's/^ //; s/ $//')"
[ -n "$titre" ] || echec "the title is empty"
[[ "$titre" != *[\"\&\\@\;]* ]] || echec "« $titre »: a title holds no \", &, \\, @ or ;"

# The access keys taken: "Quitter"'s, then those of the games declared.
jeux=$(sed -n 's/^tolvane_jeu(\([a-z0-9_]*\))$/\1/p' "$declarations")
prises=q
for jeu in $jeux; do
  ligne=$(grep -h '^ *TITLE "' "$jeu/CMakeLists.txt" | head -n 1)
  autre=$(printf '%s' "$ligne" | sed 's/^ *TITLE "\(.*\)"$/\1/')
  [ "${autre//&/}" != "$titre" ] || echec "« $titre » is the title of $jeu already"
  cle=$(printf '%s' "$autre" | sed -n 's/.*&\([A-Za-z]\).*/\1/p' | tr 'A-Z' 'a-z')
  prises="$prises$cle"
done
# The first letter of the title that no other button has, at its place.
position=-1
for ((i = 0; i < ${#titre}; i++)); do
  c="${titre:i:1}"
  if [[ "$c" =~ ^[A-Za-z]$ ]] && [[ "$prises" != *"$(tr 'A-Z' 'a-z' <<<"$c")"* ]]; then
    position=$i
    break
  fi
done
((position >= 0)) || echec "« $titre » has no letter a-z that another button's access key does not take"
bouton="${titre:0:position}&${titre:position}"

# The engine class: the folder in CamelCase (tour_de_hanoi gives TourDeHanoi).
classe=$(printf '%s' "$dossier" | sed -E 's/(^|_)([a-z])/\U\2/g')
# The window: the next kovarN after every one the games' folders hold.
dernier=$(grep -rhoE '\bkovar[0-9]+\b' --include='*.h' --include='*.cpp' . 2>/dev/null |
  grep -v '^$' | sed 's/kovar//' | sort -n | tail -n 1)
fenetre="kovar$((${dernier:-0} + 1))"
Fenetre="K${fenetre:1}"

# Replacement texts for sed, its special characters escaped.
echapper() { printf '%s' "$1" | sed 's/[\\|&]/\\&/g'; }
s_bouton=$(echapper "$bouton")
s_titre=$(echapper "$titre")

cp -r squelette "$dossier"
mv "$dossier/Squelette.h" "$dossier/$classe.h"
mv "$dossier/Squelette.cpp" "$dossier/$classe.cpp"
mv "$dossier/kovar4.h" "$dossier/$fenetre.h"
mv "$dossier/kovar4.cpp" "$dossier/$fenetre.cpp"
mv "$dossier/tests/squelette_test.cpp" "$dossier/tests/${dossier}_test.cpp"
mv "$dossier/tests/kovar4_test.cpp" "$dossier/tests/${fenetre}_test.cpp"
find "$dossier" -type f -print0 | xargs -0 sed -i \
  -e "s|\"&Squelette\"|\"$s_bouton\"|g" \
  -e "s|\"Squelette\"|\"$s_titre\"|g" \
  -e "s|The skeleton game's|The $s_titre game's|g" \
  -e "s|the skeleton game|the $s_titre game|g" \
  -e "s|The skeleton game|The $s_titre game|g" \
  -e "s|Squelette|$classe|g" \
  -e "s|squelette|$dossier|g" \
  -e "s|kovar4|$fenetre|g" \
  -e "s|Kovar4|$Fenetre|g"
# The folder's CMakeLists.txt says what the game is, not what the skeleton is for.
sed -i '3,/^tolvane_game/{/^#/d}' "$dossier/CMakeLists.txt"
sed -i "2a # $s_titre: its targets, its entry in the menu and what the packaging\\n# texts say of it." \
  "$dossier/CMakeLists.txt"
if command -v clang-format >/dev/null; then
  find "$dossier" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i
fi

# Its declaration: one line after the last game's.
derniere=$(grep -n '^tolvane_jeu(' "$declarations" | tail -n 1 | cut -d: -f1)
sed -i "${derniere}a tolvane_jeu($dossier)" "$declarations"

echo "« $titre » is in $dossier/: engine $classe, window $fenetre, button « $bouton »,"
echo "declared in $declarations. Build and test: source scripts/prepare.sh build && (cd build && ctest)"
