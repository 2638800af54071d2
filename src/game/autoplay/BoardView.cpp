/*
 * Turns the live scene into a BoardView, a plain value that the shot code can copy and play shots
 * on without touching the game. readBoard first walks the manager's nodes to fill the slots, then
 * its balls to see whether anything moves, and last takes the hand, clock and water. The neighbour
 * table comes from slot positions alone, so one table serves every board.
 */
#include "game/autoplay/BoardView.h"

#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BallBonus.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"

#include <cmath>

namespace autoplay {

namespace {

using BoardGeometry::kSlotCount;

// Tests each ordered pair, so the relation is symmetric, no slot lists itself, and each list comes
// out in ascending slot order.
std::array<std::vector<int>, kSlotCount> buildNeighbours() {
    std::array<std::vector<int>, kSlotCount> table;
    for (int a = 0; a < kSlotCount; ++a) {
        const engine::Point p = BoardGeometry::slotPosition(a);
        for (int b = 0; b < kSlotCount; ++b) {
            const engine::Point q = BoardGeometry::slotPosition(b);
            if (a != b && std::hypot(p.x - q.x, p.y - q.y) < BoardGeometry::kNeighbourDistance) table[a].push_back(b);
        }
    }
    return table;
}

// A ball that is still on its way somewhere: the board is not yet what it will be.
bool moving(cTumboBall* ball) {
    switch (ball->getState()) {
        case cTumboBall::kStateWaitIntro:
        case cTumboBall::kStateIntroDelay:
        case cTumboBall::kStateIntroFlight:
        case cTumboBall::kStateAligning:
        case cTumboBall::kStateDying:
        case cTumboBall::kStateExploding:
        case cTumboBall::kStateRemoving:
            return true;
        default:
            return false;
    }
}

// The comparison with zero is exact: the slightest drift counts as motion. A ball without a
// collision body is never still.
bool still(cTumboBall* ball) {
    CollisionBody* body = ball->getCollisionObject();
    if (!body) return false;
    float vx = 0.0f;
    float vy = 0.0f;
    body->getLinearVelocity(vx, vy);
    return vx == 0.0f && vy == 0.0f;
}

}  // namespace

int BoardView::colouredBalls() const {
    int count = 0;
    for (int t : type) count += isColourBall(t) ? 1 : 0;
    return count;
}

std::vector<int> BoardView::colours() const {
    // Flags merge duplicates and give the order: types 2, 0, 2 come out as 0, 2 when both are
    // colours. Free slots and bonus balls fail isColourBall, which also keeps -1 from being used
    // as an index.
    std::array<bool, kBallColours> present{};
    for (int t : type) {
        if (isColourBall(t)) present[t] = true;
    }
    std::vector<int> out;
    for (int c = 0; c < kBallColours; ++c) {
        if (present[c]) out.push_back(c);
    }
    return out;
}

const std::vector<int>& slotNeighbours(int slot) {
    // Built on the first call and kept, so the returned reference stays valid between calls. The
    // slot is not range-checked.
    static const std::array<std::vector<int>, kSlotCount> table = buildNeighbours();
    return table[slot];
}

BoardView readBoard(SceneGame& scene) {
    BoardView view;
    cTumboBallsManager* balls = scene._balls;
    if (!balls) return view;
    bool settled = true;
    for (NodeBoard& node : balls->getNodes()) {
        cTumboBall* ball = node._ball;
        // The index goes straight into the fixed arrays below, so it must be tested first.
        if (!ball || node._index < 0 || node._index >= kSlotCount) continue;
        if (ball->getState() == cTumboBall::kStateRemoved) continue;
        // A ball that has its node but is not yet placed leaves the slot free in the view, and
        // settled turns false so that the gap is not taken as final.
        if (!ball->isPlaced()) {
            settled = false;
            continue;
        }
        view.type[node._index] = ball->getBallType();
        view.wall[node._index] = ball->hasWall();
        view.mouse[node._index] = ball->hasMouse();
        if (const BallBonus* bonus = dynamic_cast<const BallBonus*>(ball)) view.bonus[node._index] = bonus->getKind();
        // Each placed ball overwrites this, so the last one read sets it; an empty board keeps the
        // default. ShotJudge adds the 0.6 back to find a ball's edge.
        view.ballRadius = ball->halfWidth() - 0.6f;
    }
    cTumboBall* hand = scene._currentBall;
    for (cTumboBall* ball : balls->getBalls()) {
        // A ball taken away by a bonus stays behind unseen: it counts for nothing.
        if (!ball->isVisible()) continue;
        // The ball in hand is in play even while it waits, so it alone is excused, and only at
        // rest; once flicked it unsettles the board too.
        if (moving(ball) || (ball->isPlay() && (ball != hand || !still(ball)))) settled = false;
    }
    view.settled = settled;
    view.playing = scene._state == SceneGame::kStatePlaying;
    if (hand) {
        view.handType = hand->getBallType();
        view.hand = hand->position();
        // Says nothing about the rest of the board: ready can be true while settled is false.
        view.ready = view.playing && hand->isPlay() && still(hand);
    }
    if (scene._nextBall) view.nextType = scene._nextBall->getBallType();
    if (scene._gui) view.timeLeft = scene._gui->_time;
    if (scene._level) view.timeLimit = static_cast<float>(scene._level->_time);
    _WATER& water = balls->getWater();
    view.waterFlowing = water.getState() == _WATER::kFlowingIn;
    view.water = water.isShow();
    return view;
}

}  // namespace autoplay
