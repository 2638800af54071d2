#pragma once

#include "engine/base/Geometry.h"
#include "frw/math/path.h"
#include "game/world/detail/Placement.h"

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The little creature a colour ball may carry: it sits on its ball, now and
// then calls for help, and runs off the screen when its ball bursts. A ball
// with a mouse is worth double. Owned by its ball.
class Mouse {
public:
    // Sitting still, waiting to call, calling for help, running away.
    enum State { kStill = 0, kWaiting = 1, kCalling = 2, kEscaping = 3 };

    // The mouse of a colour (0 to 6) drawn at priority, invisible, waiting a
    // random 0 to 5 s before its first call; no sprite for another type or
    // when the picture cannot be loaded.
    Mouse(int colour, int priority);
    // Takes the sprite out of its manager and releases it.
    ~Mouse();
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    // Whether the mouse has a sprite (only then it counts for the points).
    bool isLoaded() const { return _sprite != nullptr; }
    frw::res::sprite* getSprite() const { return _sprite; }
    // Puts the sprite into a resource manager; shows or hides it.
    void push(frw::res::manager* resources);
    void visible(bool v);
    // Opacity a (0..1) and scale s of the sprite.
    void alpha(float a);
    void scale(float s);

    // Sits on the ball (at its position moved by (-1, +1) and the offset)
    // unless it is escaping.
    void follow(const engine::Point& ballPosition);
    // Advances the waiting, the calls and the escape; true on the frame it
    // starts calling for help.
    bool update(float dt);
    // Runs off horizontally to the nearer side over 3 s, growing to full
    // size, with a squeak now and then.
    void escape();
    // One of State.
    int getState() const { return _state; }

private:
    frw::res::sprite* _sprite;
    Placement _seat;
    int _state;
    engine::Point _offset;
    float _wait;
    float _escapeDuration;
    float _angle;
    frw::math::path<engine::Point> _escapePath;
    frw::math::path<float> _escapeScale;
};
