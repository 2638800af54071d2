#include "game/world/BoardHash.h"

#include "game/world/CollisionBody.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"

#include <cstring>

void BoardHash::add(uint32_t value) {
    // Byte by byte from the lowest, so that the hash does not depend on the byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        _hash ^= (value >> shift) & 0xFFu;
        _hash *= 1099511628211ULL;
    }
}

void BoardHash::add(float value) {
    static_assert(sizeof(float) == sizeof(uint32_t), "IEEE 754 single precision");
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
}

uint64_t boardStateHash(const cTumboBallsManager& balls, int points, float clock) {
    BoardHash hash;
    hash.add(static_cast<uint32_t>(balls.getBalls().size()));
    for (cTumboBall* ball : balls.getBalls()) {
        hash.add(static_cast<int32_t>(ball->getState()));
        hash.add(static_cast<int32_t>(ball->getBallType()));
        // A ball without a body (flying in, fading) is where its sprite is.
        engine::Point at = ball->getPosition();
        float vx = 0.0f;
        float vy = 0.0f;
        if (const CollisionBody* body = ball->getCollisionObject()) {
            at = body->getPosition();
            body->getLinearVelocity(vx, vy);
        }
        hash.add(at.x);
        hash.add(at.y);
        hash.add(vx);
        hash.add(vy);
    }
    hash.add(static_cast<int32_t>(points));
    hash.add(clock);
    return hash.value();
}
