/*
 * Ties a listener's registration to its lifetime: the constructor adds it to the physics world and
 * the destructor removes it, skipping that once the world is gone. The empty handlers let a
 * derived class override just the events it needs.
 */
#include "game/world/CollisionListener.h"

#include "game/world/CollisionManager.h"

CollisionListener::CollisionListener() : _identity(nullptr) {
    if (CollisionManager* world = CollisionManager::getSingleton()) world->addListener(this);
}

CollisionListener::~CollisionListener() {
    if (CollisionManager* world = CollisionManager::getSingleton()) world->removeListener(this);
}

void CollisionListener::SetUserData(void* identity) { _identity = identity; }

void CollisionListener::BeginContact(b2Contact*, void*, void*) {}

void CollisionListener::EndContact(b2Contact*, void*, void*) {}

void CollisionListener::PreSolve(b2Contact*, const b2Manifold*) {}

void CollisionListener::PostSolve(b2Contact*, const b2ContactImpulse*, void*, void*) {}
