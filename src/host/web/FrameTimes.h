#pragma once

#include <cstddef>
#include <vector>

namespace host {

// The time each of the latest frames of a session took, in milliseconds: a page
// may stay open for days, so only the last `capacity` frames are kept.
class FrameTimes {
public:
    // An hour at 60 frames a second.
    static constexpr size_t kDefaultCapacity = 216000;

    explicit FrameTimes(size_t capacity = kDefaultCapacity) : _capacity(capacity > 0 ? capacity : 1) {}

    // Adds one frame's time, in place of the oldest once full.
    void add(double milliseconds);
    // Frames kept.
    size_t count() const { return _times.size(); }
    // The time that `percent` percent of the kept frames did not exceed (nearest
    // rank; 50 is the median); 0 before the first frame.
    double percentile(double percent) const;

private:
    size_t _capacity;
    size_t _next = 0;
    std::vector<double> _times;
};

}  // namespace host
