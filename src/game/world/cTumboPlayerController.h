#pragma once

#include "engine/base/Geometry.h"
#include "frw/callback/listener.h"

class cTumboBall;

// Turns touches into the one move of the game: a finger put down in the centre
// circle while the ball waits there drags the ball around inside the circle;
// releasing it far enough from the ball launches the ball towards the finger.
// Touches arrive through the TouchBegan, TouchMove and TouchEnd callbacks in
// device pixels and are mapped back to the 320 x 480 design space exactly as
// it is drawn, so that the circle that grabs the ball is the one on screen.
class cTumboPlayerController : public frw::callback::listener {
public:
    // Drag phases.
    enum Phase { kIdle = 0, kTouched = 1, kDragging = 2, kLaunched = 3 };

    // The centre circle, design coordinates.
    static constexpr float kCircleX = 160.0f;
    static constexpr float kCircleY = 240.0f;
    static constexpr float kCircleRadius = 80.0f;

    // Tuning values, process-wide; each construction reads them again from
    // "controller.xml" (see ControllerSettings). distanceToRun: minimum
    // distance, points, between the ball and the release point for a launch;
    // maxspeed: kept, unused; kSpeed: launch speed factor.
    static double distanceToRun;
    static double maxspeed;
    static double kSpeed;

    // Subscribes to the three touch kinds; no ball, idle, enabled; reads the tuning values.
    cTumboPlayerController();
    // Unsubscribes.
    ~cTumboPlayerController() override;

    cTumboPlayerController(const cTumboPlayerController&) = delete;
    cTumboPlayerController& operator=(const cTumboPlayerController&) = delete;

    // Handles a touch while a ball is held, the controller is enabled and the
    // game is not paused (or balls are disabled); otherwise ignores it.
    void onCallback(frw::callback::manager* kind) override;
    // Each frame: a touched ball starts dragging; a dragged ball follows the finger inside the circle.
    virtual void onUpdate(float dt);
    // Always false.
    virtual bool isDone();

    // Takes a ball (not owned; null for none); a ball given starts idle.
    void set(cTumboBall* ball);
    // Brings the ball's body to rest (velocity, density and force zero); idle.
    void stop();
    // True when p (design coordinates) lies strictly inside the centre circle.
    bool pointInside(const engine::Point& p) const;

    cTumboBall* _ball;
    engine::Point _dragStart;
    engine::Point _dragCurrent;
    // Unit vector from the ball towards the drag point.
    engine::Point _direction;
    int _phase;
    bool _enabled;
    bool _dragging;

private:
    void touchBegan(const engine::Point& p);
    void touchMoved(const engine::Point& p);
    void touchEnded();
    void follow(float dt);
    engine::Point ballPosition() const;
};
