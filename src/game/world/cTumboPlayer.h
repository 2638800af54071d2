#pragma once

#include "frw/message/listener.h"

class cTumboBall;
class cTumboPlayerController;

// The player of a level: counts the score and owns the touch controller that
// launches the balls. Points arrive on the "PLAYER" channel (message 0, the
// first int) and are counted into the shown score one step per frame, so the
// score on screen runs up quickly but visibly.
class cTumboPlayer : public frw::message::listener {
public:
    // Creates the controller and registers on "PLAYER"; no points.
    cTumboPlayer();
    // Unregisters and deletes the controller.
    ~cTumboPlayer() override;

    cTumboPlayer(const cTumboPlayer&) = delete;
    cTumboPlayer& operator=(const cTumboPlayer&) = delete;

    // Message 0 adds its first int to the points still to count; others are ignored.
    void onMessage(unsigned int id, frw::message::parameters* params) override;
    // Updates the controller, then moves one step of pending points (1000,
    // 100, 10 or 1, the largest that is less than what is pending, else 1)
    // into the shown score.
    void update(float dt);
    // The score as shown.
    int getPoints() const { return _points; }
    // Shown score back to 0.
    void resetPoints() { _points = 0; }
    // Hands a ball to the controller (null: none); the controller is enabled only with a ball.
    void set(cTumboBall* ball);
    // Lets the controller take touches, or not.
    void enable();
    void disable();
    // The ball under control, or null.
    cTumboBall* getCurrentBall() const;

    // 1: the player updates its controller.
    int _controllerActive;
    cTumboPlayerController* _controller;
    int _points;
    // Received and not yet shown.
    int _pending;
};
