#pragma once

#include "engine/base/Geometry.h"
#include "game/scenes/SceneGame.h"
#include "game/world/CollisionBody.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboPlayerController.h"

#include <cmath>
#include <optional>

namespace scenetest {

// A simple player. Each ball in hand goes at a board ball it can reach
// along a clear line, straight or off one wall: one of its colour with a
// neighbour of that colour first, then any of its colour, then the farthest
// from the centre, so that misses pile up away from the hole; nearest the
// centre, then straight before off a wall, among equals. It reads the board
// as a player reads the screen and plays through touches only: down on the
// ball at rest in the centre circle, a move past the run distance the way it
// aims, and up, all before the next frame.
class AimingPlayer {
public:
    // The layout points of one flick: where the finger lands and where it lets go.
    struct Flick {
        engine::Point down;
        engine::Point up;
    };

    // The flick to make now, or none while no ball rests in the centre.
    static std::optional<Flick> nextFlick(SceneGame* scene) {
        if (!scene || scene->_state != SceneGame::kStatePlaying) return std::nullopt;
        cTumboBall* ball = scene->_currentBall;
        if (!ball || !ball->isPlay() || !ball->getCollisionObject()) return std::nullopt;
        float vx = 0.0f;
        float vy = 0.0f;
        ball->getCollisionObject()->getLinearVelocity(vx, vy);
        if (vx != 0.0f || vy != 0.0f) return std::nullopt;
        const engine::Point at = ball->position();
        const std::optional<engine::Point> aim = aimFor(scene, ball, at);
        if (!aim) return std::nullopt;
        const float length = std::hypot(aim->x - at.x, aim->y - at.y);
        if (length <= 0.0f) return std::nullopt;
        const float reach = static_cast<float>(cTumboPlayerController::distanceToRun) + kPastTheRun;
        return Flick{at, engine::Point(at.x + (aim->x - at.x) / length * reach, at.y + (aim->y - at.y) / length * reach)};
    }

    static float distanceFromCentre(const engine::Point& p) {
        return std::hypot(p.x - cTumboPlayerController::kCircleX, p.y - cTumboPlayerController::kCircleY);
    }

private:
    // How far past the run distance the finger lets go, points.
    static constexpr float kPastTheRun = 20.0f;

    // Where a ball's centre turns at each wall: against the wall, as the board's outer slots lie.
    static constexpr float kLeft = 36.0f;
    static constexpr float kRight = 284.0f;
    static constexpr float kTop = 71.0f;
    static constexpr float kBottom = 407.0f;

    // The point to fly at: the best target itself, or its mirror behind a wall.
    static std::optional<engine::Point> aimFor(SceneGame* scene, cTumboBall* ball, const engine::Point& from) {
        std::optional<engine::Point> aim;
        float best = 0.0f;
        for (cTumboBall* target : scene->_balls->getBalls()) {
            if (target == ball || !target->getNodeBoard()) continue;
            const engine::Point at = target->getNodeBoard()->_position;
            const engine::Point mirrors[] = {at,
                                             {2 * kLeft - at.x, at.y},
                                             {2 * kRight - at.x, at.y},
                                             {at.x, 2 * kTop - at.y},
                                             {at.x, 2 * kBottom - at.y}};
            for (int way = 0; way < 5; ++way) {
                const engine::Point& virtualAt = mirrors[way];
                const bool clear = way == 0 ? inSight(scene, target, from, at)
                                            : inSight(scene, target, from, turn(from, virtualAt, way)) &&
                                                  inSight(scene, target, turn(from, virtualAt, way), at);
                const float score = worth(ball, target, scene, clear) - (way == 0 ? 0.0f : 5.0f);
                if (!aim || score > best) {
                    aim = virtualAt;
                    best = score;
                }
            }
        }
        return aim;
    }

    // Where the line from `from` to the mirrored point meets the wall of `way`.
    static engine::Point turn(const engine::Point& from, const engine::Point& to, int way) {
        const bool vertical = way == 1 || way == 2;
        const float wall = way == 1 ? kLeft : way == 2 ? kRight : way == 3 ? kTop : kBottom;
        const float span = vertical ? to.x - from.x : to.y - from.y;
        const float t = span == 0.0f ? 0.0f : ((vertical ? wall - from.x : wall - from.y) / span);
        return engine::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }

    // Higher is better: the rank of the target, then its nearness to the centre.
    static float worth(cTumboBall* ball, cTumboBall* target, SceneGame* scene, bool clear) {
        const float fromCentre = distanceFromCentre(target->getNodeBoard()->_position);
        if (!clear) return -fromCentre;
        if (target->getBallType() != ball->getBallType()) return 1000.0f + fromCentre;
        return (hasNeighbourOfItsColour(scene, target) ? 3000.0f : 2000.0f) - fromCentre;
    }

    static bool inSight(SceneGame* scene, cTumboBall* target, const engine::Point& from, const engine::Point& at) {
        const float dx = at.x - from.x;
        const float dy = at.y - from.y;
        const float length = std::hypot(dx, dy);
        for (cTumboBall* other : scene->_balls->getBalls()) {
            if (other == target || other == scene->_currentBall || !other->getNodeBoard()) continue;
            const engine::Point p = other->getNodeBoard()->_position;
            const float along = ((p.x - from.x) * dx + (p.y - from.y) * dy) / length;
            if (along <= 0.0f || along >= length) continue;
            const float across = std::fabs((p.x - from.x) * dy - (p.y - from.y) * dx) / length;
            if (across < 2.0f * kBallHalfWidth) return false;
        }
        return true;
    }

    static bool hasNeighbourOfItsColour(SceneGame* scene, cTumboBall* target) {
        const engine::Point at = target->getNodeBoard()->_position;
        for (cTumboBall* other : scene->_balls->getBalls()) {
            if (other == target || !other->getNodeBoard() || other->getBallType() != target->getBallType()) continue;
            const engine::Point p = other->getNodeBoard()->_position;
            if (std::hypot(p.x - at.x, p.y - at.y) < kNeighbourDistance) return true;
        }
        return false;
    }

    static constexpr float kBallHalfWidth = 16.0f;
    static constexpr float kNeighbourDistance = 36.0f;
};

}  // namespace scenetest
