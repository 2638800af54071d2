#pragma once

// The fill limit of a frame: its coverage (pixels written as opaque copies and
// as blends) written by the fastest loops the machine has, memcpy and a
// source-over blend the compiler vectorises, through buffers of the screen's
// size. Drawing figures are multiples of it timed in the same run, so that a
// loaded machine moves both sides.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace benchfill {

struct Coverage {
    double copied = 0.0;
    double blended = 0.0;
    double screens(int width, int height) const { return (copied + blended) / (double(width) * height); }
};

// The area of a triangle inside the screen, in pixels (the part of its
// bounding box inside the screen stands for the part of the triangle).
inline double visibleArea(float x0, float y0, float x1, float y1, float x2, float y2, int width, int height) {
    const double area = std::abs((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2.0;
    const double left = std::min({x0, x1, x2}), right = std::max({x0, x1, x2});
    const double top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    const double box = (right - left) * (bottom - top);
    if (box <= 0.0) return 0.0;
    const double inside = std::max(0.0, std::min<double>(right, width) - std::max(0.0, left)) *
                          std::max(0.0, std::min<double>(bottom, height) - std::max(0.0, top));
    return area * inside / box;
}

// Source over destination, straight alpha, on 32-bit pixels (alpha in the
// top byte): red and blue in one product, green and alpha in another, written
// so that the compiler vectorises it.
__attribute__((optimize("O3"))) inline void blendSpan(const uint32_t* src, uint32_t* dst, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t s = src[i], d = dst[i];
        const uint32_t a = s >> 24, na = 255u - a;
        const uint32_t rb = (((s & 0xff00ffu) * a + (d & 0xff00ffu) * na) >> 8) & 0xff00ffu;
        const uint32_t ga = ((((s >> 8) & 0xff00ffu) * a + ((d >> 8) & 0xff00ffu) * na)) & 0xff00ff00u;
        dst[i] = rb | ga;
    }
}

class FillReference {
public:
    FillReference(int width, int height) : _pixels(size_t(width) * height), _src(_pixels), _dst(_pixels) {
        for (size_t i = 0; i < _src.size(); ++i) _src[i] = static_cast<uint32_t>(i * 2654435761u);
    }

    // Seconds to write the coverage once.
    double draw(const Coverage& coverage) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t left = size_t(coverage.copied); left > 0;) {
            const size_t n = std::min(left, _pixels);
            std::memcpy(_dst.data(), _src.data(), n * sizeof(uint32_t));
            left -= n;
        }
        for (size_t left = size_t(coverage.blended); left > 0;) {
            const size_t n = std::min(left, _pixels);
            blendSpan(_src.data(), _dst.data(), n);
            left -= n;
        }
        asm volatile("" : : "r"(_dst.data()) : "memory");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    size_t _pixels;
    std::vector<uint32_t> _src;
    std::vector<uint32_t> _dst;
};

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of a set of times.
inline double median(std::vector<double> times) {
    if (times.empty()) return 0.0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

}  // namespace benchfill
