#pragma once

#include <box2d/b2_world_callbacks.h>

// The play field's collision rule: two fixtures collide exactly when each
// one's mask takes the other's category. Groups are not consulted. The game
// scene installs the one instance in the physics world.
class ContactFilter : public b2ContactFilter {
public:
    // The instance the game installs; lives for the whole program.
    static ContactFilter* getInstance();

    // (A's mask & B's category) and (A's category & B's mask) both non-zero.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};
