#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace reliability {

class GameHarness;

// A player who knows where the buttons are: each frame it looks at the
// running scene and taps its way on, from the logos through the menu, the
// intro, the map and the level selection into a level. In a level it either
// lets the clock (cut short) run out, which leads to the game-over scene, or
// sends each ball in hand straight at the board ball of its colour nearest
// the centre (the random touches of the soak do the dragging).
class SceneWalker {
public:
    enum class InLevel { kLoseOnTime, kAim };

    // Frames last `frameTime` seconds.
    SceneWalker(GameHarness& game, InLevel inLevel, uint32_t seed, float frameTime = 1.0f / 60.0f);

    // The touches of this frame, then the frame itself.
    void step();

    // Every scene name seen running, in no order.
    const std::set<std::string>& visited() const { return _visited; }
    // Levels that reached their result screen.
    unsigned won() const { return _won; }
    // Frames stepped.
    unsigned long frames() const { return _frames; }

private:
    void inMenu();
    void inGame();
    void aim();
    uint32_t next();

    GameHarness& _game;
    InLevel _inLevel;
    float _frameTime;
    uint32_t _random;
    std::string _scene;
    unsigned long _inScene = 0;
    unsigned long _frames = 0;
    std::set<std::string> _visited;
    std::map<std::string, unsigned> _visits;
    unsigned _won = 0;
    bool _counted = false;
};

}  // namespace reliability
