#pragma once

#include "game/world/BallTypes.h"
#include "game/world/cTumboBall.h"

// The mix ball a bonus gives the player: it shows every colour in turn until
// it touches a ball, then takes that ball's colour (a random colour from a
// bonus ball) and keeps the picture of it. In danger it flashes between the
// flash picture and its colour.
class BallMix : public cTumboBall {
public:
    // Seconds between two pictures of the danger flashing.
    static constexpr float kFlashSeconds = 0.3f;

    // Steady; onCreate loads it.
    BallMix();

    // The type field: kBallMix until the ball has touched another, then its colour.
    int getBallType() override { return _type; }
    // The ball's reset, with the type kBallMix.
    void onInit() override;
    // The ball's creation; the colours run in a loop.
    void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) override;
    // The ball's frame, then the danger flashing.
    void onUpdate(float dt) override;
    // Starts the flashing (instead of the flash animation of other balls).
    void danger() override;
    // Takes the colour of the ball touched; nothing for a wall (null).
    void Contact(cTumboBall* other) override;

    // Sets the type and shows its picture.
    void setBallType(BallTypes type);
    // Holds the "idle" animation on the picture of the type's colour (frame 0 for other types).
    void setCorrectFrame();

    // 0 steady, 1 showing the colour, 2 showing the flash picture.
    int _flashState;
    // Seconds since the last change of picture.
    float _flashTimer;

private:
    void hold(const char* animation, int frame);
};
