#pragma once

namespace frw {
namespace time {

// The frame clock. Anyone may read it; only the director writes it, at the
// start of every frame.
class manager {
public:
    // Duration of the last frame, seconds.
    static float _dtime;
    // Sum of all frame durations since start, seconds.
    static float _time;
};

}  // namespace time
}  // namespace frw
