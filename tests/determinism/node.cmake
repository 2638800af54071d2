# The browser build's side of the replays: the desktop's headless player compiled
# with Emscripten against the same layers and libraries as the page (the browser's
# C library, its maths and its compiler), run under node with the machine's files
# (NODERAWFS), so that its state hashes can be set beside those recorded on x86-64.
# Included by the browser build's CMakeLists.txt.
file(GLOB _replay_player_sources CONFIGURE_DEPENDS ${FIZZLE_ROOT}/src/host/desktop/*.cpp)
# Already in the web core.
list(REMOVE_ITEM _replay_player_sources ${FIZZLE_ROOT}/src/host/desktop/CanvasWindowBackend.cpp
  ${FIZZLE_ROOT}/src/host/desktop/Letterbox.cpp)
# The desktop player stands in for the Java shell itself; the page's core has its own.
list(APPEND _replay_player_sources ${FIZZLE_ROOT}/src/host/jni/DesktopShell.cpp)
add_executable(fizzle_replay_node ${_replay_player_sources})
target_link_libraries(fizzle_replay_node PRIVATE -Wl,--whole-archive fizzle_web_core -Wl,--no-whole-archive)
target_link_options(fizzle_replay_node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=1)

include(${FIZZLE_ROOT}/tests/determinism/Replays.cmake)
set(FIZZLE_REPLAY_LABELS determinism web)
fizzle_replay_tests(DeterminismWeb ${CMAKE_CURRENT_BINARY_DIR}/fizzle_replay_node.js
  "${FIZZLE_NODE};--no-experimental-fetch" --package ${FIZZLE_ROOT}/package)
