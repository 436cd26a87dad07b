# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles a line that includes each of HEADERS, as a window would (the
# include folders INCLUDES), and fails unless every one is missing there;
# PUBLIC must be found, or the check itself is wrong. API is the folder of
# the public headers.
file(MAKE_DIRECTORY ${FOLDER})
set(flags -std=c++20 -fsyntax-only)
foreach(folder ${INCLUDES})
  list(APPEND flags -I${folder})
endforeach()

function(compile header result output)
  string(MAKE_C_IDENTIFIER ${header} name)
  file(WRITE ${FOLDER}/${name}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${FOLDER}/${name}.cpp RESULT_VARIABLE code
                  ERROR_VARIABLE errors OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${errors}" PARENT_SCOPE)
endfunction()

compile(${PUBLIC} code errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PUBLIC} does not compile from a window:\n${errors}")
endif()
set(found "")
foreach(header ${HEADERS})
  # As the layer's sources name it (detail/grid.h), and by its name alone
  # when that is not a public header's.
  get_filename_component(name ${header} NAME)
  set(ways ${header})
  if(NOT EXISTS ${API}/${name})
    list(APPEND ways ${name})
  endif()
  foreach(way ${ways})
    compile(${way} code errors)
    if(code EQUAL 0 OR NOT errors MATCHES "${way}: No such file")
      list(APPEND found ${way})
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A window reaches what is inside the window layer: ${found}")
endif()
