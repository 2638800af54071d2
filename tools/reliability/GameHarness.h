#pragma once

#include "host/runner/HeadlessRunner.h"
#include "host/runner/ScreenMapping.h"

#include <memory>
#include <string>

namespace reliability {

// The whole game in this process, headless, as the player starts it: the
// package and writable folders given, the game's director built over the
// real scene registry, the first scene the loading scene.
class GameHarness {
public:
    // `package` and `data` are folders (absolute or relative); width x height is the window.
    GameHarness(const std::string& package, const std::string& data, int width, int height);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // False when no drawing surface could be made.
    bool isReady() const { return _runner && _runner->isReady(); }
    // The name of the running scene ("" before the first).
    std::string sceneName() const;
    // Runs one frame of `dt` seconds.
    void frame(float dt = 1.0f / 60.0f);
    // Touch 0 at a point of the 320 x 480 layout.
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void cancel(float x, float y);
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

private:
    std::unique_ptr<host::HeadlessRunner> _runner;
    host::ScreenMapping _mapping;
};

}  // namespace reliability
