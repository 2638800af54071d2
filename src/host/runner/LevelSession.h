#pragma once

#include <functional>

#include "game/autoplay/AutoPlayer.h"
#include "host/runner/HeadlessRunner.h"
#include "host/runner/ScreenMapping.h"

class cTumboBall;
class cTumboPlayerController;

namespace host {

// How a level played to its end came out.
enum class LevelOutcome {
    Cleared,     // the board was cleared
    TimeOver,    // the clock ran out
    Hole,        // a ball came to rest in the hole
    Unfinished,  // the frames ran out (or the game ended) first
};

// The word for an outcome in result lines and reports: "cleared", "time", "hole", "unfinished".
const char* outcomeName(LevelOutcome outcome);

// What one level played to its end gave.
struct LevelResult {
    // The level, counted from 0.
    int area = 0;
    int level = 0;
    LevelOutcome outcome = LevelOutcome::Unfinished;
    // Stars the clock gave at the end (0 unless cleared).
    int stars = 0;
    // Seconds of play the clock counted since the session began (over all its
    // runs), and the level's clock.
    float timeUsed = 0.0f;
    float timeAllowed = 0.0f;
    int shots = 0;
    int points = 0;
    // Frames run, the tail after the end included.
    unsigned long frames = 0;
};

// Which frames of a level session run. None is drawn unless read (a
// screenshot of the runner draws the frame it is taken of).
struct LevelPlan {
    // Frames at most, whatever happens.
    unsigned long maxFrames = 60UL * 60UL * 30UL;
    // Frames run on once the outcome is known (the pop-up, the result screen).
    unsigned long tailFrames = 0;
};

// Asks the game for a level at once, past the logos and menus: the progress
// record names it current and the game scene is entered without transition.
// Call after the application has launched, before its first frame.
void enterLevel(int area, int level);

// Plays one level headless up to its outcome, with the automatic player's
// touches (delivered through the runner's frame loop, as a finger's, so they
// are recorded like any other) or only what the loop's script gives.
class LevelSession {
public:
    // The runner's window size places the player's logical touches on it.
    LevelSession(HeadlessRunner& runner, int windowWidth, int windowHeight, int area, int level);

    // The player; not owned, may be null (then only the script plays).
    void setPlayer(autoplay::AutoPlayer* player) { _player = player; }

    // Runs the plan's frames (enterLevel must have been asked for) without
    // drawing them, calling afterFrame with the frames done after each.
    LevelResult run(const LevelPlan& plan, const std::function<void(unsigned long framesDone)>& afterFrame = {});

private:
    void observe(float dt, LevelResult& result);
    // Counts the shots from the board, so that a replayed script counts them as its player did.
    void countLaunch(const cTumboPlayerController& controller);

    HeadlessRunner& _runner;
    ScreenMapping _mapping;
    int _area;
    int _level;
    autoplay::AutoPlayer* _player = nullptr;
    bool _decided = false;
    // The level's clock goes on from one run to the next.
    float _timeUsed = 0.0f;
    int _shots = 0;
    bool _launched = false;
    const cTumboBall* _launchedBall = nullptr;
};

}  // namespace host
