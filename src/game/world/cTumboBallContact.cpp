/*
 * Turns physics contacts into play: a ball in play rebounds from walls and sticks to the ball it
 * hits, then slides to a slot, is matched with its neighbours and may burst. BeginContact saves
 * the velocity and notes wall contacts; PostSolve, which runs after the solver, picks the bounce,
 * the snap or plain bookkeeping from the state. snapTo reserves the slot and starts the path, and
 * stepAlign, called from the frame step, ends it with place, checkDestory and zoneChecks in that
 * order. Matched balls leave through setToDead, which pays the points before it frees the slot.
 */
#include "game/world/cTumboBall.h"

#include "frw/math/exact.h"
#include "frw/message/parameters.h"
#include "frw/res/animation.h"
#include "game/Achievements.h"
#include "game/SoundTable.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/detail/BallLayout.h"
#include "game/world/detail/Notify.h"
#include "game/world/detail/Paths.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The ball against the world: contacts, the snap to a slot, the match check,
// death and points, and the zones around the hole.

namespace {

using namespace balllayout;

// A ball resting this near the centre flashes; this near, it falls in the hole.
constexpr float kDangerZone = 84.0f;
constexpr float kFailZone = 57.0f;
// Where a snapping ball is put beside the ball it hit, before it slides to its slot.
constexpr float kSnapDistance = 33.0f;
constexpr int kWallBouncePoints = 10;

using frw::math::distance;

// The pointer must have been made from a cTumboItem*, as identity() does; check the item kind
// before casting further down to a ball.
cTumboItem* itemOf(void* userData) { return static_cast<cTumboItem*>(userData); }

void zeroMotion(CollisionBody* body) {
    if (!body) return;
    body->setLinearVelocity(engine::Point());
    body->setImpulse(engine::Point());
}

}  // namespace

void cTumboBall::BeginContact(b2Contact* contact, void*, void* other) {
    if (_body) {
        // Saved here because the solver will have changed the body's velocity by the time
        // PostSolve runs; the bounce and the special ball both restore this value.
        _body->getLinearVelocity(_savedVelocity.x, _savedVelocity.y);
        _body->setLinearDamping(0.0f);
    }
    if (other && itemOf(other)->getItemKind() == kItemWall) _pendingBounces.push_back(contact);
}

void cTumboBall::EndContact(b2Contact* contact, void*, void*) {
    // A contact that ends without a counted bounce is dropped here, since Box2D may destroy it and
    // its pointer must not be matched later.
    auto it = std::find(_pendingBounces.begin(), _pendingBounces.end(), contact);
    if (it != _pendingBounces.end()) _pendingBounces.erase(it);
}

void cTumboBall::PostSolve(b2Contact* contact, const b2ContactImpulse*, void*, void* other) {
    if (_removed || !other) return;
    cTumboItem* item = itemOf(other);
    cTumboBall* ball = item->getItemKind() == kItemBall ? static_cast<cTumboBall*>(item) : nullptr;
    const bool wall = item->getItemKind() == kItemWall;
    // Tested before the state, so a special ball neither snaps nor joins a neighbour list.
    // Whichever of the two is not special dies; two special balls leave each other alone.
    if (ball && (_type == kBallSpecial || ball->_type == kBallSpecial)) {
        // The special ball pierces the board at its own speed.
        if (_type != kBallSpecial) {
            setToDead(0.0f);
        } else if (ball->_type != kBallSpecial) {
            ball->setToDead(0.0f);
        }
        if (_body) _body->setLinearVelocity(_savedVelocity);
        return;
    }
    if (_state == kStatePlay && wall) {
        bounceOffWall(contact);
    } else if (_state == kStatePlay && ball) {
        snapTo(ball);
    } else if (wall) {
        _wall = true;
    } else if (ball) {
        addNode(ball);
    }
}

void cTumboBall::bounceOffWall(b2Contact* contact) {
    // The face normal of the wall, pointing at the ball.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Vec2 n = manifold.normal;
    // Box2D's manifold normal points from fixture A to fixture B, so it is turned round when this
    // ball is A.
    if (itemOf(reinterpret_cast<void*>(contact->GetFixtureA()->GetUserData().pointer)) == this) n = -n;
    // The sign is forced rather than flipped, so solving the same contact again cannot send the
    // ball back into the wall. With n = (0, 1), a saved velocity of (3, -4) becomes (3, 4), and
    // stays so on a second pass.
    if (n.x > 0.0f) _savedVelocity.x = std::fabs(_savedVelocity.x);
    if (n.x < 0.0f) _savedVelocity.x = -std::fabs(_savedVelocity.x);
    if (n.y > 0.0f) _savedVelocity.y = std::fabs(_savedVelocity.y);
    if (n.y < 0.0f) _savedVelocity.y = -std::fabs(_savedVelocity.y);
    if (_body) _body->setLinearVelocity(_savedVelocity);
    // A bounce counts once, however many steps the ball stays in touch.
    auto pending = std::find(_pendingBounces.begin(), _pendingBounces.end(), contact);
    // The velocity is corrected on each solve, but the sound, points and spark below belong to the
    // first one, while the contact is still pending.
    if (pending == _pendingBounces.end()) return;
    _pendingBounces.erase(pending);
    worldnotify::playSound(kSoundWallBounce);
    Contact(nullptr);
    frw::message::parameters points;
    points << kWallBouncePoints;
    worldnotify::send("PLAYER", 0, &points);
    const engine::Point at = _body ? _body->getPosition() : position();
    const float q = std::floor(halfWidth()) * 0.5f;
    engine::Point spark = at;
    if (n.x > 0.0f) spark = engine::Point(at.x + q - 14.0f, at.y);
    if (n.x < 0.0f) spark = engine::Point(at.x - q + 14.0f, at.y);
    if (n.y > 0.0f) spark = engine::Point(at.x, at.y - q + 5.0f);
    if (n.y < 0.0f) spark = engine::Point(at.x, at.y + q - 5.0f);
    showSpark(spark);
}

void cTumboBall::snapTo(cTumboBall* other) {
    const engine::Point mine = _body ? _body->getPosition() : position();
    const engine::Point hit = other->position();
    showSpark((mine + hit) * 0.5f);
    worldnotify::send("GAMESCENE", 1);
    worldnotify::playSound(kSoundBallsStuck);
    zeroMotion(_body);
    zeroMotion(other->_body);
    setStatic();
    if (_body) _body->awake(false);
    const float d = distance(mine, hit);
    // Unit vector from the hit ball to this one. With the hit ball at (100, 100) and this one at
    // (100, 160), d is 60, away is (0, 1) and the ball is put at (100, 133). Coinciding centres
    // take (0, 1), which avoids a division by zero.
    const engine::Point away = d > 0.0f ? (mine - hit) * (1.0f / d) : engine::Point(0.0f, 1.0f);
    position(hit + away * kSnapDistance);
    // Written after setStatic() so that it has the last word on the state: the frame step runs
    // stepAlign only in this one.
    _state = kStateAligning;
    _align.clear();
    NodeBoard* node = nullptr;
    if (_manager) {
        std::vector<NodeBoard*> candidates;
        // Two passes: the first gathers slots around the ball that was hit, the second picks one
        // of those for this ball.
        _manager->findNearNodes(other, candidates);
        node = _manager->findNearNodes(this, &candidates);
    }
    if (!node) {
        // Nowhere to rest beside the ball it hit: it bursts where it is, so
        // that play goes on with the next ball.
        _removed = true;
        setToDead(0.0f);
        return;
    }
    worldpath::start(_align, position(), node->_position, kAlignDuration);
    // Slot and ball must point at each other. The slot is taken before the slide starts, and
    // setToDead later clears both ends.
    _node = node;
    node->_ball = this;
    _wall = node->_rim;
    addNode(other);
    zeroMotion(_body);
    zeroMotion(other->_body);
    Contact(other);
}

void cTumboBall::stepAlign(float dt) {
    const engine::Point p = _align.update(dt);
    position(p);
    if (_body) {
        _body->awake(false);
        _body->active(false);
    }
    if (!worldpath::finished(_align)) return;
    // Ends on the path's exact last value; an empty path falls back to the position just computed.
    const engine::Point at = _align._values.empty() ? p : _align._values.back();
    position(at);
    if (_reflex) {
        _reflex->position(at);
        _reflex->playAnimation("idle");
        _reflex->push(_resources);
        _reflex->setOpacity(255);
        _reflex->setVisible(true);
    }
    place();
    if (_body) {
        _body->awake(true);
        _body->active(true);
    }
    // The match check needs the ball placed, and comes before the zone checks so that a ball
    // bursting on arrival is already past kStatePlay and cannot lose the level.
    checkDestory();
    startVibration(0.0f, 0.5f);
    zoneChecks();
}

void cTumboBall::zoneChecks() {
    // Adding the half width measures from the ball's near edge. For a half width of 20, the ball
    // flashes at a centre distance of 104 or less and reaches the hole at 77 or less.
    const float fromCentre = distance(kCentre, position());
    const float edge = halfWidth();
    frw::res::animation* current = getCurrentAnimation();
    const bool idle = current && std::strncmp(current->_name, "idle", 4) == 0;
    // _danger latches, so danger() is called once; any animation whose name begins with "idle"
    // qualifies.
    if (!_danger && fromCentre <= kDangerZone + edge && idle) {
        _danger = true;
        danger();
    }
    if (isDead() || _state >= kStatePlay || fromCentre > kFailZone + edge) return;
    if (_manager && _manager->getWater().isShow()) {
        // The water carries the ball away down the hole.
        dead(0.0f);
        return;
    }
    worldnotify::playSound(kSoundTimeUp);
    if (_manager) _manager->fail();
}

void cTumboBall::checkDestory() {
    if (!_manager || !_node) return;
    // The group starts with this ball in it, so the limit of three counts the ball itself.
    cTumboBallsManager::BallMap same{{_node, this}};
    cTumboBallsManager::BallMap other;
    _manager->findNearSameNodes(this, same, other);
    if (same.size() < 3) return;
    _removed = true;
    const float multiplier = static_cast<float>(same.size()) - 2.0f;
    for (auto& entry : same) {
        // Must precede setToDead, because dead() reads the multiplier through points(). A group of
        // five gives 3, so each ball pays 300, or 600 with a mouse.
        if (same.size() > 3) entry.second->_multiplier = multiplier;
        entry.second->setToDead(0.0f);
    }
    // Runs once the group has given up its slots, so the check meets the board without them.
    _manager->checkAndDestroyNodes(other);
    worldnotify::send("GAMESCENE", 1);
}

int cTumboBall::points() const { return static_cast<int>(_multiplier * (hasMouse() ? 200.0f : 100.0f)); }

void cTumboBall::dead(float delay) {
    // Keeps the points from being paid twice when several contacts or groups kill the same ball.
    if (isDead() || isDeading()) return;
    const int worth = points();
    const engine::Point at = position();
    frw::message::parameters player;
    // Points are sent before the delay is considered, so a ball with a delayed burst pays at once,
    // at its present worth.
    player << worth;
    worldnotify::send("PLAYER", 0, &player);
    frw::message::parameters popup;
    popup << worth << at.x << at.y;
    worldnotify::send("GAMESCENE", 5, &popup);
    if (delay > 0.0f) {
        _state = kStateDying;
        _deathDelay = delay;
        if (_body) _body->awake(false);
        return;
    }
    if (_bonus) {
        worldnotify::playSound(kSoundBonusTaken);
        bonus();
    } else {
        worldnotify::playSound(kSoundBallsBurst);
    }
    showExplosion();
    _state = kStateExploding;
    if (Achievements* achievements = Achievements::getInstance()) achievements->FirstExplosion();
}

void cTumboBall::setToDead(float delay) {
    if (_body) _body->awake(false);
    dead(delay);
    // Each neighbour forgets this ball; the list itself is kept.
    for (cTumboBall* n : _neighbours) n->removeNode(this);
    // The slot is cleared only if it still holds this ball, so another ball's claim is not wiped.
    // This also runs for a ball already dying, whose dead() call returned early.
    if (_node && _node->_ball == this) _node->_ball = nullptr;
    _node = nullptr;
}
