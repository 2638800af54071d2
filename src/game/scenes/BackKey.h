#pragma once

// The phone's back key, for the scene running now: it closes the topmost
// dialog and nothing else; with none open it does what the scene's back or
// exit control does (pause or resume a level, back from the map and the level
// selection, the exit question in the menu, the menu from the game-over
// scene). Scenes without one ignore it. False when it did nothing.
bool pressBackKey();
