# The recorded sessions, for each build that runs them (the native one, a cross
# build in its emulator, the browser build under node). Each is played again
# with --state-hashes and its state and result lines compared with those
# recorded on x86-64 (replay.cmake).

set(FIZZLE_REPLAY_DIR ${CMAKE_CURRENT_LIST_DIR})

# fizzle_replay_tests(PREFIX player emulator extra-args...): a test PREFIX.<session> per session,
# labelled FIZZLE_REPLAY_LABELS (default: determinism).
# The player's arguments travel to replay.cmake as one, separated by '|'.
function(fizzle_replay_tests prefix player emulator)
  set(_fixtures ${FIZZLE_REPLAY_DIR}/fixtures)
  set(_sessions
    "first-session|--script|${FIZZLE_REPLAY_DIR}/../fixtures/scripts/first-session.txt|--frames|4400"
    "level-3.8|--level|3.8|--script|${_fixtures}/level-3.8.txt"
    "level-8.12|--level|8.12|--script|${_fixtures}/level-8.12.txt")
  string(REPLACE ";" "|" _extra "${ARGN}")
  string(REPLACE ";" "|" _emulator "${emulator}")
  foreach(_session IN LISTS _sessions)
    string(REPLACE "|" ";" _parts "${_session}")
    list(POP_FRONT _parts _name)
    string(REPLACE ";" "|" _args "${_parts}")
    if(_extra)
      string(APPEND _args "|${_extra}")
    endif()
    set(_command ${CMAKE_COMMAND} -DPLAYER=${player} "-DEMULATOR=${_emulator}"
      -DDATA=${CMAKE_CURRENT_BINARY_DIR}/replay-${prefix}-${_name} "-DARGS=${_args}"
      -DEXPECTED=${_fixtures}/${_name}.hashes)
    add_test(NAME ${prefix}.${_name} COMMAND ${_command} -P ${FIZZLE_REPLAY_DIR}/replay.cmake)
    if(NOT FIZZLE_REPLAY_LABELS)
      set(FIZZLE_REPLAY_LABELS determinism)
    endif()
    set_tests_properties(${prefix}.${_name} PROPERTIES LABELS "${FIZZLE_REPLAY_LABELS}"
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
    set_property(DIRECTORY APPEND PROPERTY FIZZLE_REPLAY_RECORD
      COMMAND ${_command} -DRECORD=ON -P ${FIZZLE_REPLAY_DIR}/replay.cmake)
  endforeach()
endfunction()
