#pragma once

#include "engine/base/Geometry.h"
#include "game/autoplay/BoardView.h"

#include <vector>

namespace autoplay {

// Where a flick goes: a straight line from the centre ball, mirrored at the
// walls, to the first ball it touches and the slot the snap rule gives it there.
struct Trace {
    // The slot of the ball touched first, or -1 (the ball found none).
    int hitSlot = -1;
    // The slot the ball comes to rest on, or -1 (no free slot beside the ball it hit).
    int restSlot = -1;
    // Length of the flight in points, and the wall bounces on the way.
    float length = 0.0f;
    int bounces = 0;
    // The piercing ball: the slots of the balls it passes through, in order.
    std::vector<int> pierced;
};

// The inner faces of the walls: balls move inside this rectangle.
constexpr float kInnerLeft = 18.0f;
constexpr float kInnerRight = 302.0f;
constexpr float kInnerTop = 50.0f;
constexpr float kInnerBottom = 430.0f;

// A ball put beside the ball it hit lands this far from it, then slides to the nearest free slot.
constexpr float kSnapDistance = 33.0f;

// Traces a flick from `from` at `angle` (radians, logical space: 0 to the
// right, pi/2 downwards) over the board. A piercing ball (the special ball)
// passes through balls and bursts at its sixth bounce.
Trace traceShot(const BoardView& board, const engine::Point& from, float angle, bool piercing);

// The slot the snap rule gives a ball that touched the ball of `hitSlot` at
// `contact` (its centre then): the free slot beside the ball hit that is
// nearest to where the ball is put; -1 when there is none.
int snapSlot(const BoardView& board, int hitSlot, const engine::Point& contact);

}  // namespace autoplay
