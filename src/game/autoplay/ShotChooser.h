#pragma once

#include "game/autoplay/BoardView.h"
#include "game/autoplay/ShotJudge.h"

namespace autoplay {

// The flick a skilled player picks, and what it was worth to them.
struct Shot {
    // Direction in radians (logical space, y down), its value, and the slot the
    // ball comes to rest on (-1 for the piercing ball and a ball that touches nothing).
    float angle = 0.0f;
    float score = 0.0f;
    int landingSlot = -1;
};

// Directions traced for each decision: several hundred, evenly round the circle.
constexpr int kDirections = 720;

// How a player values what a shot does: groups burst and balls cut off,
// colours gone from the board, bonuses, a flight that costs little time, and
// the danger of resting in or near the hole.
float scoreLanding(const BoardView& before, const Landing& landing, const Trace& trace);

// Picks the best flick for the ball in the centre. Every direction is traced
// and played out; with aim noise (degrees, the spread of the player's hand)
// each is valued over the directions the hand may really give it, so that a
// shot beside a losing one is avoided; the best few are then weighed by what
// the next ball (one of the colours left, or the bonus ball it will be) can do after them.
Shot chooseShot(const BoardView& board, float noiseDegrees);

}  // namespace autoplay
