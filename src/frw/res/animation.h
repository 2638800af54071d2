#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace frw {
namespace res {

class frame;
class sprite;

// One named animation of a sprite: frames shown in order, each for its delay,
// once or in a loop. Owns its frames.
class animation {
public:
    // Longest name kept; longer names are cut.
    static constexpr int kMaxName = 63;

    // No frames, stopped and finished; name is cut to kMaxName characters.
    animation(const char* name, sprite* owner);
    ~animation();

    animation(const animation&) = delete;
    animation& operator=(const animation&) = delete;

    // The frame at _currentFrame, or null when the index lies outside the frames.
    frame* getCurrentFrame();
    // Jumps to frame n (which may lie beyond the last) and restarts its time.
    void setCurrentFrame(int n);
    // Gives every frame the delay seconds.
    void forceSpeed(float seconds);
    // Appends a frame; the animation owns it.
    void addFrame(frame* f);
    // Steps time by dt: at most one frame advances per call, once the time on
    // the current frame is strictly greater than its delay (the remainder is
    // dropped). Past the last frame a looping animation restarts; another one
    // stops on its last frame and is finished.
    void update(float dt);

    std::vector<frame*> _frames;
    char _name[kMaxName + 1];
    int _currentFrame;
    bool _loop;
    bool _playing;
    float _elapsed;
    // The point of the pictures that lands on the sprite's position, texture pixels.
    engine::Point _hotspot;
    sprite* _sprite;
    bool _finished;
};

}  // namespace res
}  // namespace frw
