#include "game/world/BallSpecial.h"

#include "game/world/BallTypes.h"
#include "game/world/detail/Notify.h"

BallSpecial::BallSpecial() : _hits(kBounces) {}

void BallSpecial::onInit() {
    cTumboBall::onInit();
    _type = kBallSpecial;
}

void BallSpecial::onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) {
    cTumboBall::onCreate(resources, batch);
    _hits = kBounces;
}

void BallSpecial::Contact(cTumboBall*) {
    --_hits;
    if (_hits >= 0 || _removed) return;
    // Burst inside a contact: the body leaves the world only on the next
    // frame, and must not pierce or count anything meanwhile.
    _removed = true;
    setToDead(0.0f);
    worldnotify::send("GAMESCENE", 1);
    worldnotify::send("BALLSMANAGER", 0);
}
