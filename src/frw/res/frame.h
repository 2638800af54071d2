#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

namespace frw {
namespace res {

class animation;

// One picture of an animation: where it lies in the sprite's atlas, how long
// it shows and how its trimmed picture sits in its box.
class frame {
public:
    // Everything zero or null.
    frame();
    // Copies the texture coordinates, the delay and the animation; no sprite frame.
    frame(const frame& other);
    explicit frame(animation* owner);
    frame(animation* owner, const engine::Point& uvOrigin, const engine::Point& uvEnd, float delay);
    // Holds one reference to spriteFrame (may be null).
    frame(engine::SpriteFrame* spriteFrame, float delay);
    // Releases the sprite frame.
    ~frame();

    frame& operator=(const frame&) = delete;

    // Normalised atlas coordinates of the top-left and bottom-right corners.
    engine::Point _uvOrigin;
    engine::Point _uvEnd;
    // Where the trimmed picture sits inside the untrimmed box, texture pixels.
    engine::Point _trim;
    engine::Point _slot;
    engine::Point _frameScale;
    engine::Point _size;
    engine::Point _realSize;
    // How long the frame shows, seconds.
    float _delay;
    // The animation that owns the frame.
    animation* _animation;
    // Null for frames of a definition file.
    engine::SpriteFrame* _spriteFrame;
};

}  // namespace res
}  // namespace frw
