#pragma once

namespace host {

// The phone's back key, for the scene running now: what that scene's own back
// or exit control does (pause, or resume when paused, in a level; back from
// the map and the level selection; in the menu: "no" to the exit question,
// out of the options, else the exit question; the menu from the game-over
// scene). Scenes without one ignore it. False when it did nothing.
bool pressBackKey();


}  // namespace host
