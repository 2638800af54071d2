# Plays one recorded session with the player's --state-hashes and compares its
# state and result lines with the expected ones recorded on x86-64:
#
#   cmake -DPLAYER=... [-DEMULATOR=a|b|...] -DDATA=DIR -DARGS=a|b|... -DEXPECTED=FILE [-DRECORD=ON] -P replay.cmake
#
# A fresh data folder each time, so that the game starts as it did when it was
# recorded. With RECORD=ON the lines are written to EXPECTED instead.
foreach(_required PLAYER DATA ARGS EXPECTED)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "replay.cmake: ${_required} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${EMULATOR} ${PLAYER} --headless --state-hashes --data ${DATA} ${ARGS}
  OUTPUT_VARIABLE _output ERROR_VARIABLE _errors RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "the session failed (${_status}):\n${_errors}")
endif()

string(REPLACE "\n" ";" _lines "${_output}")
set(_kept "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^(state|autoplay) ")
    string(APPEND _kept "${_line}\n")
  endif()
endforeach()
if(_kept STREQUAL "")
  message(FATAL_ERROR "the session printed no state line:\n${_output}${_errors}")
endif()

if(RECORD)
  file(WRITE ${EXPECTED} "${_kept}")
  message(STATUS "recorded ${EXPECTED}")
  return()
endif()

file(READ ${EXPECTED} _expected)
if(_kept STREQUAL _expected)
  return()
endif()
# Where the runs part: the first line that differs says in which second of game.
string(REPLACE "\n" ";" _want "${_expected}")
string(REPLACE "\n" ";" _got "${_kept}")
list(LENGTH _want _wantCount)
list(LENGTH _got _gotCount)
set(_index 0)
while(_index LESS _wantCount AND _index LESS _gotCount)
  list(GET _want ${_index} _a)
  list(GET _got ${_index} _b)
  if(NOT _a STREQUAL _b)
    break()
  endif()
  math(EXPR _index "${_index} + 1")
endwhile()
set(_a "(nothing)")
set(_b "(nothing)")
if(_index LESS _wantCount)
  list(GET _want ${_index} _a)
endif()
if(_index LESS _gotCount)
  list(GET _got ${_index} _b)
endif()
math(EXPR _lineNumber "${_index} + 1")
message(FATAL_ERROR "the replay parts from ${EXPECTED} at line ${_lineNumber}:\n"
  "  expected: ${_a}\n  got:      ${_b}")
