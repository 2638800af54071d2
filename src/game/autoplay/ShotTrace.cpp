/*
 * Follows a thrown ball's centre along straight legs between the walls until it meets a resting
 * ball or uses up its bounces. The direction is a unit vector, so the times compared here are also
 * distances and add up to the trace's length. An ordinary ball stops at the first ball it touches,
 * and snapSlot then picks its resting place; a piercing ball collects the balls on its way and
 * flies on. The board itself is never changed.
 */
#include "game/autoplay/ShotTrace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace autoplay {

namespace {

// The special ball bursts when its wall counter runs below zero: at the sixth bounce.
constexpr int kPiercingBounces = 6;
// A ball that touches nothing for this long is given up on.
constexpr int kMaxBounces = 12;
// Infinity loses every minimum, so an axis or ball that is not reached needs no special case.
constexpr float kNever = std::numeric_limits<float>::infinity();

float dot(const engine::Point& a, const engine::Point& b) { return a.x * b.x + a.y * b.y; }

// When a ball moving from p along the unit vector d first touches a ball
// resting at o (centres `reach` apart), or kNever.
float timeToTouch(const engine::Point& p, const engine::Point& d, const engine::Point& o, float reach) {
    // Solves t*t + 2bt + c = 0 for the moment the centres are `reach` apart, taking the earlier
    // root. With the ball 50 points straight ahead and reach 30, b = -50 and c = 1600, disc is 900
    // and contact comes at 50 - 30 = 20. Balls already overlapping, or not being approached, are
    // ignored.
    const engine::Point f(p.x - o.x, p.y - o.y);
    const float b = dot(f, d);
    const float c = dot(f, f) - reach * reach;
    if (c <= 0.0f || b >= 0.0f) return kNever;
    const float disc = b * b - c;
    if (disc < 0.0f) return kNever;
    return -b - std::sqrt(disc);
}

// Time to the first wall along one axis, or kNever.
float timeToWall(float p, float d, float low, float high) {
    // A centre already past the wall gives a negative time, which traceShot clamps to zero.
    if (d > 0.0f) return (high - p) / d;
    if (d < 0.0f) return (low - p) / d;
    return kNever;
}

}  // namespace

int snapSlot(const BoardView& board, int hitSlot, const engine::Point& contact) {
    const engine::Point hit = BoardGeometry::slotPosition(hitSlot);
    engine::Point away(contact.x - hit.x, contact.y - hit.y);
    const float d = std::hypot(away.x, away.y);
    // Coinciding centres have no direction; straight down is used, which avoids dividing by zero.
    away = d > 0.0f ? engine::Point(away.x / d, away.y / d) : engine::Point(0.0f, 1.0f);
    const engine::Point put(hit.x + away.x * kSnapDistance, hit.y + away.y * kSnapDistance);
    int best = -1;
    float nearest = 100000.0f;
    for (int slot = 0; slot < BoardGeometry::kSlotCount; ++slot) {
        if (board.type[slot] != BoardView::kFree) continue;
        const engine::Point p = BoardGeometry::slotPosition(slot);
        // Only free slots adjacent to the ball hit qualify. When there are none the result is -1,
        // and playShot then leaves the board as it was.
        if (std::hypot(p.x - hit.x, p.y - hit.y) >= BoardGeometry::kNeighbourDistance) continue;
        const float to = std::hypot(p.x - put.x, p.y - put.y);
        // The strict comparison gives a tie to the lower slot.
        if (to < nearest) {
            nearest = to;
            best = slot;
        }
    }
    return best;
}

Trace traceShot(const BoardView& board, const engine::Point& from, float angle, bool piercing) {
    Trace trace;
    const float r = board.ballRadius;
    const float reach = 2.0f * r;
    // Pulling the walls in by the radius lets the ball be traced as a point.
    const float left = kInnerLeft + r;
    const float right = kInnerRight - r;
    const float top = kInnerTop + r;
    const float bottom = kInnerBottom - r;
    engine::Point p = from;
    engine::Point d(std::cos(angle), std::sin(angle));
    // Pierced balls stay on the board passed in, so they are marked here; otherwise a later leg
    // could take them twice.
    std::array<bool, BoardGeometry::kSlotCount> gone{};
    const int maxBounces = piercing ? kPiercingBounces : kMaxBounces;
    for (;;) {
        const float tx = timeToWall(p.x, d.x, left, right);
        const float ty = timeToWall(p.y, d.y, top, bottom);
        const float tWall = std::max(0.0f, std::min(tx, ty));
        if (piercing) {
            std::vector<std::pair<float, int>> touched;
            for (int slot = 0; slot < BoardGeometry::kSlotCount; ++slot) {
                if (board.type[slot] == BoardView::kFree || gone[slot]) continue;
                const float t = timeToTouch(p, d, BoardGeometry::slotPosition(slot), reach);
                if (t <= tWall) touched.emplace_back(t, slot);
            }
            // Orders the balls by contact time, then slot, because chooseShot tells piercing shots
            // apart by the first ball taken.
            std::sort(touched.begin(), touched.end());
            for (const auto& touch : touched) {
                gone[touch.second] = true;
                trace.pierced.push_back(touch.second);
            }
        } else {
            float tBall = kNever;
            int first = -1;
            for (int slot = 0; slot < BoardGeometry::kSlotCount; ++slot) {
                if (board.type[slot] == BoardView::kFree) continue;
                const float t = timeToTouch(p, d, BoardGeometry::slotPosition(slot), reach);
                if (t < tBall) {
                    tBall = t;
                    first = slot;
                }
            }
            // A ball reached at the same moment as the wall wins over the bounce.
            if (first >= 0 && tBall <= tWall) {
                const engine::Point contact(p.x + d.x * tBall, p.y + d.y * tBall);
                trace.length += tBall;
                trace.hitSlot = first;
                trace.restSlot = snapSlot(board, first, contact);
                return trace;
            }
        }
        trace.length += tWall;
        p = engine::Point(p.x + d.x * tWall, p.y + d.y * tWall);
        // In a corner both times are equal and both components flip, sending the ball back the way
        // it came; with tx = 40 and ty = 90 only x flips.
        if (tx <= ty) d.x = -d.x;
        if (ty <= tx) d.y = -d.y;
        // Counted after the leg has been searched, so a piercing ball still takes what lies before
        // its sixth wall.
        if (++trace.bounces >= maxBounces) return trace;
    }
}

}  // namespace autoplay
