# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the packaging texts (desktop entry, metainfo, manual page, Debian
# description) say of the games, made from the list of games: their count in
# words, their names, and each game's own texts from its tolvane_game.

get_property(TOLVANE_JEUX GLOBAL PROPERTY TOLVANE_GAMES)
list(LENGTH TOLVANE_JEUX nombre)

# Counts up to nine are written in words, larger ones in digits, in English
# and in French; the *_CAPITAL forms begin a sentence.
set(words_en one two three four five six seven eight nine)
set(words_fr un deux trois quatre cinq six sept huit neuf)
if(nombre GREATER 0 AND nombre LESS 10)
  math(EXPR i "${nombre} - 1")
  list(GET words_en ${i} TOLVANE_NOMBRE_JEUX)
  list(GET words_fr ${i} TOLVANE_NOMBRE_JEUX_FR)
else()
  set(TOLVANE_NOMBRE_JEUX ${nombre})
  set(TOLVANE_NOMBRE_JEUX_FR ${nombre})
endif()
foreach(langue "" _FR)
  string(SUBSTRING "${TOLVANE_NOMBRE_JEUX${langue}}" 0 1 initiale)
  string(SUBSTRING "${TOLVANE_NOMBRE_JEUX${langue}}" 1 -1 reste)
  string(TOUPPER "${initiale}" initiale)
  set(TOLVANE_NOMBRE_JEUX${langue}_CAPITAL "${initiale}${reste}")
endforeach()

# Debian description lines: wrapped at 79 columns, continued under the text.
function(tolvane_wrap output text first indent)
  # The text's own semicolons are kept apart from the list of words.
  string(REPLACE ";" "@POINT_VIRGULE@" mots "${text}")
  string(REPLACE " " ";" mots "${mots}")
  set(lignes "")
  set(ligne "${first}")
  foreach(mot ${mots})
    string(REPLACE "@POINT_VIRGULE@" ";" mesure "${ligne} ${mot}")
    string(LENGTH "${mesure}" longueur)
    if(longueur GREATER 79 AND NOT ligne STREQUAL first)
      string(APPEND lignes "${ligne}\n")
      set(ligne "${indent}${mot}")
    elseif(ligne STREQUAL first)
      set(ligne "${first}${mot}")
    else()
      set(ligne "${ligne} ${mot}")
    endif()
  endforeach()
  string(REPLACE "@POINT_VIRGULE@" ";" lignes "${lignes}${ligne}")
  set(${output} "${lignes}" PARENT_SCOPE)
endfunction()

set(noms "")
set(TOLVANE_METAINFO_JEUX "")
set(TOLVANE_MANUEL_BOUTONS "")
set(TOLVANE_MANUEL_JEUX "")
set(TOLVANE_DESCRIPTION_JEUX "")
foreach(jeu ${TOLVANE_JEUX})
  get_property(bouton GLOBAL PROPERTY TOLVANE_GAME_${jeu}_TITLE)
  get_property(about GLOBAL PROPERTY TOLVANE_GAME_${jeu}_ABOUT)
  get_property(about_fr GLOBAL PROPERTY TOLVANE_GAME_${jeu}_ABOUT_FR)
  get_property(manuel GLOBAL PROPERTY TOLVANE_GAME_${jeu}_MANUAL)
  string(REGEX MATCH "&(.)" cle "${bouton}")
  string(TOUPPER "${CMAKE_MATCH_1}" cle)
  string(REPLACE "&" "" titre "${bouton}")
  list(APPEND noms "${titre}")
  # XML: the games' texts hold no markup, only what must be escaped.
  foreach(v titre about about_fr)
    string(REPLACE "&" "&amp;" ${v}_xml "${${v}}")
    string(REPLACE "<" "&lt;" ${v}_xml "${${v}_xml}")
  endforeach()
  string(APPEND TOLVANE_METAINFO_JEUX
         "      <li>${titre_xml}: ${about_xml}</li>\n"
         "      <li xml:lang=\"fr\">${titre_xml} : ${about_fr_xml}</li>\n")
  # roff: the accents of the titles as the manual page writes them.
  string(REPLACE "é" "\\('e" titre_roff "${titre}")
  string(REPLACE "è" "\\(`e" titre_roff "${titre_roff}")
  string(REPLACE "-" "\\-" titre_roff "${titre_roff}")
  string(APPEND TOLVANE_MANUEL_BOUTONS ".B ${titre_roff}\n(Alt+${cle}),\n")
  string(APPEND TOLVANE_MANUEL_JEUX ".TP\n.B ${titre_roff}\n${manuel}")
  tolvane_wrap(ligne "${about}" " - ${titre}: " "   ")
  string(APPEND TOLVANE_DESCRIPTION_JEUX "${ligne}\n")
endforeach()
list(JOIN noms ", " TOLVANE_NOMS_JEUX)
string(STRIP "${TOLVANE_METAINFO_JEUX}" TOLVANE_METAINFO_JEUX)
string(STRIP "${TOLVANE_MANUEL_JEUX}" TOLVANE_MANUEL_JEUX)
