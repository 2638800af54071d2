#pragma once

#include "frw/math/path.h"

#include <string>

namespace frw {
namespace res {
class font;
class manager;
namespace gui {
class menu;
}  // namespace gui
}  // namespace res
}  // namespace frw

class GameButtonPause;
class GameGuiStar;

// The head-up display of a level: score, level clock, the three stars that
// are lost as time runs out and the pause button. The clock gives the verdict
// of a level: a level finished with more than three quarters of its time left
// earns 3 stars, more than half 2, more than a quarter 1, otherwise 0. Below
// 10 s a warning sounds and the clock throbs. The game scene owns it and calls
// updateGui once per frame of play.
class GameGui {
public:
    // Clock stages, passed in order, at most one per frame.
    enum Stage : int {
        kStageThreeStars = 0,
        kStageTwoStars = 1,
        kStageOneStar = 2,
        kStageNoStar = 3,
        kStageWarning = 4,
    };

    // The pause button goes into `menu`, labels and stars into `layer`
    // (neither owned); `name` is for people. The clock holds 60 s until setTimer.
    GameGui(frw::res::gui::menu* menu, frw::res::manager* layer, const char* name);
    // Silences the warning, takes the button and labels out and releases them, destroys the stars.
    ~GameGui();

    GameGui(const GameGui&) = delete;
    GameGui& operator=(const GameGui&) = delete;

    // Starts the clock of a level with `seconds` (its time limit) at the first stage.
    void setTimer(float seconds);
    // Extra time in seconds; lost stars stay lost and a running warning goes on.
    void addTimer(float seconds);
    // Shows the level's points as "thousands.units"; millions are dropped.
    void setPoint(int points);
    // The stars still held, 0 to 3.
    int getStars();
    // Advances the clock and the stars by dt seconds: 1 while time remains,
    // 0 in the frame in which it runs out (then the game sounds stop, the
    // time-up sound plays, no star is left and the clock is hidden).
    int updateGui(float dt);
    // Hold / continue the warning sound while it is running; nothing earlier.
    void pause();
    void resume();

    // For people only.
    std::string _name;
    // Stars still held, 3 down to 0.
    int _stars;
    // Seconds left.
    float _time;
    // A quarter of the level's time limit, seconds.
    float _quarter;
    // One of Stage.
    int _stage;
    // Owned labels of the clock (seconds left; the scene places extra-time
    // numbers by its position) and of the score.
    frw::res::font* _timerLabel;
    frw::res::font* _scoreLabel;
    // Owned; the scene disables it while paused.
    GameButtonPause* _pauseButton;
    // Owned; star i goes when the count drops to i.
    GameGuiStar* _star[3];
    // The timer's throb during the warning: scale 1 to 1.2 and back, looping.
    frw::math::path<float> _pulse;

private:
    // Takes the star of index equal to the new count away.
    void loseStar();
};
