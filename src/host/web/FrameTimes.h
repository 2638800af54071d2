#pragma once

#include <vector>

namespace host {

// The time each frame of a session took to run and draw, in milliseconds.
class FrameTimes {
public:
    // Adds one frame's time.
    void add(double milliseconds) { _times.push_back(milliseconds); }
    // Frames measured.
    size_t count() const { return _times.size(); }
    // The time that `percent` percent of the frames did not exceed (nearest rank;
    // 50 is the median); 0 before the first frame.
    double percentile(double percent) const;

private:
    std::vector<double> _times;
};

}  // namespace host
