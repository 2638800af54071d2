#pragma once

// The game-play scene. For now only its class-wide switches, which the
// director's frame, the balls and the controller read.
class SceneGame {
public:
    // The game is paused: physics does not advance.
    static bool pause;
    // The balls are held still: physics does not advance.
    static bool disableball;
};
