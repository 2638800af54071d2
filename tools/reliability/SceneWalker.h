#pragma once

#include "game/autoplay/AutoPlayer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace reliability {

class GameHarness;

// A player who knows where the buttons are: each frame it looks at the
// running scene and taps its way on, from the logos through the menu, the
// intro, the map and the level selection into a level. In a level it either
// lets the clock (cut short) run out, which leads to the game-over scene, or
// leaves the level to the game's automatic player, whose touches it delivers.
// An errand sends it out of its way: a pause and a resume in the level, the
// intro replayed from the menu's options, the tutorial from the map, a level
// lost on its clock (cut short) to the game-over scene, the first level
// played until it is won and both endings come. Errands queued are
// run one after the other, each as soon as the one before is done.
class SceneWalker {
public:
    enum class InLevel { kLoseOnTime, kPlay };
    enum class Errand { kNone, kPause, kIntro, kTutorial, kLose, kEndings };

    // Frames last `frameTime` seconds.
    SceneWalker(GameHarness& game, InLevel inLevel, uint32_t seed, float frameTime = 1.0f / 60.0f);
    ~SceneWalker();

    // The touches of this frame, then the frame itself.
    void step();
    // Goes out of its way for `errand` until it is done (then the next
    // queued one, or kNone).
    void setErrand(Errand errand) { _errand = errand; }
    // Errands for after the current one, in order.
    void queueErrand(Errand errand) { _queued.push_back(errand); }
    // Whether no errand is under way or queued.
    bool idle() const { return _errand == Errand::kNone && _queued.empty(); }

    // Every scene name seen running, in no order.
    const std::set<std::string>& visited() const { return _visited; }
    // The game scene's own screens seen: "pause", "result".
    const std::set<std::string>& screens() const { return _screens; }
    // Levels that reached their result screen.
    unsigned won() const { return _won; }
    // Frames stepped.
    unsigned long frames() const { return _frames; }

private:
    void inMenu();
    void inMap();
    void inGame();
    void play();
    uint32_t next();
    void errandDone();

    GameHarness& _game;
    InLevel _inLevel;
    float _frameTime;
    uint32_t _random;
    Errand _errand = Errand::kNone;
    std::deque<Errand> _queued;
    std::string _scene;
    unsigned long _inScene = 0;
    unsigned long _frames = 0;
    std::set<std::string> _visited;
    std::set<std::string> _screens;
    unsigned _won = 0;
    bool _counted = false;
    // The automatic player of the level running; a new one each level.
    std::unique_ptr<autoplay::AutoPlayer> _player;
    // Frames the level has been played and paused.
    unsigned long _playing = 0;
    unsigned long _paused = 0;
};

}  // namespace reliability
