/*
 * Decides from the two fixtures' filter bits alone whether they may collide.
 */
#include "game/world/ContactFilter.h"

#include <box2d/b2_fixture.h>

ContactFilter* ContactFilter::getInstance() {
    static ContactFilter instance;
    return &instance;
}

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const b2Filter& a = fixtureA->GetFilterData();
    const b2Filter& b = fixtureB->GetFilterData();
    // Both sides must agree: if A's mask includes B's category but B's mask lacks A's, they pass
    // through each other.
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}
