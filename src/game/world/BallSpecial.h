#pragma once

#include "game/world/cTumboBall.h"

// The piercing ball a bonus gives the player: it flies through the board,
// removing every ball it touches, bounces off the walls and bursts at its
// sixth wall bounce, asking for the next ball.
class BallSpecial : public cTumboBall {
public:
    // Wall bounces the ball survives.
    static constexpr int kBounces = 5;

    // With all its bounces; onCreate loads it.
    BallSpecial();

    // The type field: kBallSpecial.
    int getBallType() override { return _type; }
    // The ball's reset, with the type kBallSpecial.
    void onInit() override;
    // The ball's creation with a fresh bounce counter.
    void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) override;
    // Counts a wall bounce (the only contact it is told of); past the last one
    // the ball bursts and the next ball is asked for.
    void Contact(cTumboBall* other) override;

    // Bounces left; the ball bursts when it goes below 0.
    int _hits;
};
