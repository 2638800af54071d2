#pragma once

#include "engine/base/Geometry.h"
#include "game/autoplay/BoardView.h"

#include <cstdint>
#include <random>
#include <vector>

namespace autoplay {

// How well and how fast the automatic player plays.
struct Skill {
    // Spread of the aim, degrees (standard deviation of the hand's error; 0 = perfect).
    float noiseDegrees = 1.0f;
    // Mean seconds spent aiming each shot once the board has settled (each
    // shot takes between two thirds and four thirds of it); 0 = at once.
    float thinkSeconds = 3.0f;
    // Seeds the player's own random numbers (aim noise, thinking time), so that a run can be replayed.
    uint32_t seed = 1;
};

// A touch of the one finger, in the game's logical 320 x 480 space.
struct Touch {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    engine::Point at;
};

// The skilled automatic player. It looks at the board before every frame and
// answers with the touches a finger would make: once the ball in the centre
// is ready and the board has settled it thinks for a while, picks the best
// flick (chooseShot), and drags the ball that way with its hand's error
// added, down on the ball, a move and a release over three frames. It never
// reaches into the game; the host delivers its touches.
class AutoPlayer {
public:
    explicit AutoPlayer(const Skill& skill);

    // The touches to deliver before the next frame, which lasts dt seconds.
    std::vector<Touch> frame(const BoardView& board, float dt);

    // Flicks made so far.
    int getShots() const { return _shots; }
    // The direction last aimed at and the one the hand gave it (radians).
    float getAimed() const { return _aimed; }
    float getThrown() const { return _thrown; }
    // Seconds the player reckons the water still guards the hole (0 when it sees none up).
    float getWaterLeft() const { return _waterLeft; }

private:
    enum class Step { Watch, Think, Pressed, Dragged };

    // Times the water from the frame it was first seen coming.
    void watchWater(const BoardView& board, float dt);
    // A uniform number in [0, 1) and a standard normal one, from the player's own sequence.
    float uniform();
    float normal();

    Skill _skill;
    std::mt19937 _random;
    Step _step = Step::Watch;
    float _thinking = 0.0f;
    float _aimed = 0.0f;
    float _thrown = 0.0f;
    engine::Point _release;
    int _shots = 0;
    // Seconds since the water was seen coming; below 0 while there is none.
    float _waterSeen = -1.0f;
    float _waterLeft = 0.0f;
};

}  // namespace autoplay
