# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One seed run twice, the second with a pause after every event, as a loaded
# machine gives: both traces (each event and a digest of what the checks
# read) must be the same. Run by CTest with -DMONKEY=<the monkey's command>,
# its words separated by |.
string(REPLACE "|" ";" MONKEY "${MONKEY}")
foreach(run quick slow)
  if(run STREQUAL slow)
    set(ENV{TOLVANE_MONKEY_SLOW} 120)
  endif()
  set(ENV{TOLVANE_MONKEY_EVENTS} 150)
  set(ENV{TOLVANE_MONKEY_TRACE} 1)
  execute_process(COMMAND ${MONKEY} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE trace_${run})
  if(status EQUAL 77)
    message("${out}")
    return()
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed:\n${trace_${run}}")
  endif()
endforeach()
string(FIND "${trace_quick}" "\n150 " last)
if(last EQUAL -1)
  message(FATAL_ERROR "no trace of the 150th event:\n${trace_quick}")
endif()
if(NOT trace_quick STREQUAL trace_slow)
  file(WRITE trace_quick.txt "${trace_quick}")
  file(WRITE trace_slow.txt "${trace_slow}")
  execute_process(COMMAND diff trace_quick.txt trace_slow.txt OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the same seed ran differently when slowed:\n${difference}")
endif()
