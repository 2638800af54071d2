#pragma once

#include "host/desktop/Options.h"

namespace host {

// The phone's back key, for the scene running now: what that scene's own back
// or exit control does (pause, or resume when paused, in a level; back from
// the map and the level selection; in the menu: "no" to the exit question,
// out of the options, else the exit question; the menu from the game-over
// scene). Scenes without one ignore it. False when it did nothing.
bool pressBackKey();

// Starts the launched game in the level at once, without the logos and
// menus, locked or not. Only the level choice in memory changes; the record
// on disk stays as it was until the game itself saves.
void startAtLevel(const LevelChoice& level);

}  // namespace host
