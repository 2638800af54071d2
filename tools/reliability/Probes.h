#pragma once

#include <string>

namespace reliability {

// The probes the campaigns run, one process each. Every one returns the
// process exit code and prints what it saw on stdout, one "key: value" a line.

// A session from the logos into level 1.1, lost on time, to the game-over
// scene and back to the menu (or, when the level cannot be loaded, back to
// the level selection). 0 when it got there and saved no progress; 3 when
// progress was saved; 4 when it never got there in `frames` frames of
// `frameTime` seconds.
int runSession(const std::string& package, const std::string& data, int width, int height, unsigned long frames,
               float frameTime);

// Plays `frames` frames: the walker through the scenes (the game's automatic
// player in the levels, errands to the pause, the intro replay and the
// tutorial), then random touches (downs, moves, ups, cancels) with odd frame
// times, in turns; half of it from a fresh record, half from one where every
// level but the first holds a star, so that the endings come too. Prints the
// scenes visited and those of the registry not visited. 0 unless the game
// ended itself.
int runSoak(const std::string& package, const std::string& data, unsigned long frames, unsigned seed);

// Saves every file the game writes (progress record, achievements, pending
// score, refused ids, the "finish" marker) in a loop, each time with the
// next counter value, until killed; prints "saving" once each has been saved.
int runSaveLoop(const std::string& data);

// Loads what runSaveLoop left through the game's own loaders; 0 when each
// file is absent or a whole record of one counter value, 5 when one is torn
// or reset. Prints the counters found.
int checkSaves(const std::string& data);

}  // namespace reliability
