#include "game/autoplay/ShotJudge.h"

#include "game/world/BallTypes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace autoplay {

namespace {

using BoardGeometry::kSlotCount;

// Seconds a time bonus adds.
constexpr int kBonusSeconds = 5;

bool occupied(const BoardView& board, int slot) { return board.type[slot] != BoardView::kFree; }

// The group a ball resting on `start` bursts with: balls of its colour
// connected to it and the bonus balls among them, which only reach further
// bonus balls.
std::vector<int> groupOf(const BoardView& board, int start) {
    std::vector<int> group{start};
    std::array<bool, kSlotCount> in{};
    in[start] = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int from = group[i];
        for (int n : slotNeighbours(from)) {
            if (in[n] || !occupied(board, n)) continue;
            const int t = board.type[n];
            if (t == board.type[from] || t == kBallBonus) {
                in[n] = true;
                group.push_back(n);
            }
        }
    }
    return group;
}

// Takes a ball off the board; a bonus ball that bursts (rather than falls) sets off its bonus.
void removeBall(Landing& landing, int slot, bool burst, std::vector<int>& bombs) {
    BoardView& board = landing.after;
    if (!occupied(board, slot)) return;
    if (isColourBall(board.type[slot])) ++landing.removed;
    if (burst) {
        switch (board.bonus[slot]) {
            case kBallBonusBlack:
                bombs.push_back(slot);
                break;
            case kBallBonusBlue:
                landing.water = true;
                break;
            case kBallBonusGreen:
                landing.special = true;
                break;
            case kBallBonusPurple:
                landing.diamond = true;
                break;
            case kBallBonusRed:
            case kBallBonusTrasparent:
                landing.extraSeconds += kBonusSeconds;
                break;
            case kBallBonusWhite:
                landing.mix = true;
                break;
            case kBallBonusYellow:
                for (int s = 0; s < kSlotCount; ++s) {
                    if (board.mouse[s] && s != slot) bombs.push_back(-1 - s);
                }
                break;
            default:
                break;
        }
    }
    board.type[slot] = BoardView::kFree;
    board.bonus[slot] = 0;
    board.wall[slot] = false;
    board.mouse[slot] = false;
}

// Bursts the balls and what their bonuses set off (the skull's neighbours, the flower's mice).
void burstAll(Landing& landing, const std::vector<int>& slots) {
    std::vector<int> pending;
    for (int slot : slots) removeBall(landing, slot, true, pending);
    while (!pending.empty()) {
        const int code = pending.back();
        pending.pop_back();
        if (code < 0) {
            removeBall(landing, -1 - code, true, pending);
            continue;
        }
        for (int n : slotNeighbours(code)) removeBall(landing, n, true, pending);
    }
}

// Every ball that no chain of balls joins to one hanging on a wall falls.
int dropLooseBalls(Landing& landing) {
    BoardView& board = landing.after;
    std::array<bool, kSlotCount> held{};
    std::vector<int> stack;
    for (int s = 0; s < kSlotCount; ++s) {
        if (occupied(board, s) && board.wall[s]) {
            held[s] = true;
            stack.push_back(s);
        }
    }
    while (!stack.empty()) {
        const int s = stack.back();
        stack.pop_back();
        for (int n : slotNeighbours(s)) {
            if (!held[n] && occupied(board, n)) {
                held[n] = true;
                stack.push_back(n);
            }
        }
    }
    int fallen = 0;
    std::vector<int> none;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!occupied(board, s) || held[s]) continue;
        removeBall(landing, s, false, none);
        ++fallen;
    }
    return fallen;
}

float edgeDistance(const BoardView& board, int slot) {
    return BoardGeometry::distanceFromCentre(slot) - (board.ballRadius + 0.6f);
}

}  // namespace

bool restsInHole(const BoardView& board, int slot) { return edgeDistance(board, slot) <= kHoleDistance; }

bool restsInDanger(const BoardView& board, int slot) {
    return edgeDistance(board, slot) <= BoardGeometry::kDangerDistance;
}

Landing playShot(const BoardView& board, int ballType, const Trace& trace, int mixColour) {
    Landing landing;
    landing.after = board;
    if (ballType == kBallSpecial) {
        burstAll(landing, trace.pierced);
        landing.cleared = landing.after.colouredBalls() == 0;
        return landing;
    }
    if (trace.hitSlot < 0 || trace.restSlot < 0) return landing;
    int colour = ballType;
    if (ballType == kBallMix) {
        const int hit = board.type[trace.hitSlot];
        colour = hit == kBallBonus ? mixColour : hit;
    }
    BoardView& after = landing.after;
    const int rest = trace.restSlot;
    after.type[rest] = colour;
    after.wall[rest] = BoardGeometry::isRimSlot(rest);
    const std::vector<int> group = groupOf(after, rest);
    if (group.size() >= 3) {
        landing.burst = static_cast<int>(group.size());
        burstAll(landing, group);
        // The thrown ball itself was not on the board before.
        --landing.removed;
        landing.fallen = dropLooseBalls(landing);
    } else if (restsInHole(board, rest)) {
        // The water must still be up when the ball arrives (it flies 70 points a second).
        if (board.water && board.waterLeft > trace.length / 70.0f + 0.5f) {
            landing.swallowed = true;
        } else {
            landing.lost = true;
        }
        after.type[rest] = BoardView::kFree;
        after.wall[rest] = false;
    } else {
        landing.danger = restsInDanger(board, rest);
    }
    landing.cleared = after.colouredBalls() == 0;
    return landing;
}

}  // namespace autoplay
