#include "engine/transition/TransitionProgress.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Cuts a convex polygon to the half-plane where a*x + b*y <= c.
std::vector<Point> clipped(const std::vector<Point>& polygon, float a, float b, float c) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        const float dp = a * p.x + b * p.y - c;
        const float dq = a * q.x + b * q.y - c;
        if (dp <= 0.0f) kept.push_back(p);
        if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

// Triangles of a convex (or star-shaped from its first point) polygon.
void appendFan(const std::vector<Point>& polygon, std::vector<Point>& triangles) {
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

std::vector<Point> windowPolygon(const Size& win) {
    return {Point(0.0f, 0.0f), Point(win.width, 0.0f), Point(win.width, win.height), Point(0.0f, win.height)};
}

void appendCentredRect(float share, const Size& win, std::vector<Point>& triangles) {
    if (share <= 0.0f) return;
    const float w = win.width * share, h = win.height * share;
    const float x = (win.width - w) * 0.5f, y = (win.height - h) * 0.5f;
    appendFan({Point(x, y), Point(x + w, y), Point(x + w, y + h), Point(x, y + h)}, triangles);
}

// Where a ray from the window's centre at angle (radians, counter-clockwise
// from the x axis) leaves the window.
Point edgePoint(float angle, const Size& win) {
    const float hw = win.width * 0.5f, hh = win.height * 0.5f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float reach =
        std::min(std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e30f, std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e30f);
    return Point(hw + c * reach, hh + s * reach);
}

// The sector swept from twelve o'clock by sweep radians (positive
// counter-clockwise), as a fan from the centre whose rim follows the window's
// edges through the corners it passes.
void appendSector(float sweep, const Size& win, std::vector<Point>& triangles) {
    if (sweep == 0.0f) return;
    const float start = kPi * 0.5f;
    std::vector<float> angles{start, start + sweep};
    const float corner = std::atan2(win.height, win.width);
    for (float base : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner}) {
        // Each corner at its turns around the circle that fall inside the sweep.
        for (float a = base - 2.0f * kPi; a <= base + 2.0f * kPi; a += 2.0f * kPi) {
            if ((a - start) / sweep > 0.0f && (a - start) / sweep < 1.0f) angles.push_back(a);
        }
    }
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    std::vector<Point> fan{Point(win.width * 0.5f, win.height * 0.5f)};
    for (float a : angles) fan.push_back(edgePoint(a, win));
    appendFan(fan, triangles);
}

}  // namespace

void TransitionProgress::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    Scene* below = _showsOutgoing ? _inScene : _outScene;
    Scene* above = _showsOutgoing ? _outScene : _inScene;
    visitScene(below, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    if (!_top.capture(renderer, above, nodeToWorld)) {
        drawCut(renderer, nodeToWorld, parentAlpha);
        return;
    }
    std::vector<Point> triangles;
    region(progress(), winSize(), triangles);
    const Color4B tint(255, 255, 255, static_cast<uint8_t>(255.0f * parentAlpha));
    std::vector<detail::MappedVertex> vertices;
    vertices.reserve(triangles.size());
    for (const Point& p : triangles) vertices.push_back({p, p, tint});
    _top.drawMapped(renderer, vertices);
}

void TransitionProgress::region(float t, const Size& win, std::vector<Point>& triangles) const {
    // The edge runs across the diagonal: x / w - y / h rises from -1 at the top-left to 1 at the bottom-right.
    if (win.width <= 0.0f || win.height <= 0.0f) return;
    appendFan(clipped(windowPolygon(win), 1.0f / win.width, -1.0f / win.height, 2.0f * t - 1.0f), triangles);
}

void TransitionProgressHorizontal::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendFan(clipped(windowPolygon(win), 1.0f, 0.0f, win.width * t), triangles);
}

void TransitionProgressVertical::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendFan(clipped(windowPolygon(win), 0.0f, -1.0f, -win.height * (1.0f - t)), triangles);
}

void TransitionProgressInOut::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendCentredRect(t, win, triangles);
}

void TransitionProgressOutIn::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendCentredRect(1.0f - t, win, triangles);
}

void TransitionProgressRadialCCW::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendSector(2.0f * kPi * t, win, triangles);
}

void TransitionProgressRadialCW::region(float t, const Size& win, std::vector<Point>& triangles) const {
    appendSector(-2.0f * kPi * t, win, triangles);
}

}  // namespace engine
