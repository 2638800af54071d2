/*
 * Keeps the latest frame times in a ring buffer and reads percentiles from a sorted copy.
 */
#include "host/web/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace host {

void FrameTimes::add(double milliseconds) {
    if (_times.size() < _capacity) {
        _times.push_back(milliseconds);
        return;
    }
    _times[_next] = milliseconds;
    _next = (_next + 1) % _capacity;
}

double FrameTimes::percentile(double percent) const {
    if (_times.empty()) return 0.0;
    std::vector<double> sorted = _times;
    std::sort(sorted.begin(), sorted.end());
    // Ten times at 50 percent give rank 5, index 4; at 0 percent, rank 0 also becomes index 0.
    const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace host
