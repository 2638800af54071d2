/*
 * Owns the Box2D world, steps it, and routes its contacts. During Step(), Box2D calls the nested
 * contact listener, which passes each event to dispatch(); that compares the fixtures' user data
 * with each listener's identity and calls the matching handlers. Bodies made here carry the
 * world's generation, which lets them notice that their world has been replaced.
 */
#include "game/world/CollisionManager.h"

#include "game/world/CollisionBody.h"
#include "game/world/CollisionListener.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace {

// Never reset, so each new world gets a fresh number: a body from world 1 no longer matches once
// world 2 exists.
unsigned g_worldsCreated = 0;

void* userData(b2Fixture* fixture) { return reinterpret_cast<void*>(fixture->GetUserData().pointer); }

}  // namespace

CollisionManager* CollisionManager::_singleton = nullptr;

void CollisionManager::Create(float gravityY) {
    if (!_singleton) _singleton = new CollisionManager(gravityY, ++g_worldsCreated);
}

void CollisionManager::Destroy() {
    delete _singleton;
    _singleton = nullptr;
}

CollisionManager::CollisionManager(float gravityY, unsigned generation)
    : _world(new b2World(b2Vec2(0.0f, gravityY))), _generation(generation), _contactListener(this) {
    _world->SetAllowSleeping(true);
    _world->SetContactListener(&_contactListener);
}

CollisionManager::~CollisionManager() {
    // Cleared before the world goes, so getSingleton() no longer hands out a manager that is being
    // torn down.
    if (_singleton == this) _singleton = nullptr;
    delete _world;
}

CollisionBody* CollisionManager::createDynamicBody(const engine::Point& p) {
    return new CollisionBody(_world, _generation, true, p);
}

CollisionBody* CollisionManager::createStaticBody(const engine::Point& p) {
    return new CollisionBody(_world, _generation, false, p);
}

void CollisionManager::destroyBody(CollisionBody* body) { delete body; }

void CollisionManager::SetContactFilter(b2ContactFilter* filter) { _world->SetContactFilter(filter); }

void CollisionManager::update(float) {
    // Fifteen steps of 1/15 s make one simulated second, so a velocity of 3 moves an undamped,
    // unhindered body about 3 points per update.
    for (int i = 0; i < kSubSteps; ++i) {
        _world->Step(kTimeStep, kVelocityIterations, kPositionIterations);
        // Forces last for a single step: one applied before update() acts during the first
        // sub-step only.
        _world->ClearForces();
    }
}

void CollisionManager::addListener(CollisionListener* listener) { _listeners.push_back(listener); }

void CollisionManager::removeListener(CollisionListener* listener) {
    // A listener that is not in the list is ignored.
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
}

// Handlers must not destroy or unregister listeners from here, since erasing the current list
// entry would invalidate the loop's iterator.
template <class Deliver>
void CollisionManager::dispatch(b2Contact* contact, Deliver deliver) {
    void* a = userData(contact->GetFixtureA());
    void* b = userData(contact->GetFixtureB());
    // A fixture without user data belongs to nobody.
    for (CollisionListener* listener : _listeners) {
        void* identity = listener->getUserData();
        // Without this, a listener that has no identity yet would match every fixture without user
        // data, as both are null.
        if (!identity) continue;
        if (identity == a) deliver(listener, a, b);
        // Not an else: if both fixtures carry the same user data, the listener is called twice.
        // The swapped arguments keep its own data first.
        if (identity == b) deliver(listener, b, a);
    }
}

void CollisionManager::ManagerCollisionListener::BeginContact(b2Contact* contact) {
    _owner->dispatch(
        contact, [contact](CollisionListener* l, void* mine, void* other) { l->BeginContact(contact, mine, other); });
}

void CollisionManager::ManagerCollisionListener::EndContact(b2Contact* contact) {
    _owner->dispatch(contact,
                     [contact](CollisionListener* l, void* mine, void* other) { l->EndContact(contact, mine, other); });
}

void CollisionManager::ManagerCollisionListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    // PreSolve handlers get no user data and must read the fixtures from the contact.
    _owner->dispatch(contact,
                     [contact, oldManifold](CollisionListener* l, void*, void*) { l->PreSolve(contact, oldManifold); });
}

void CollisionManager::ManagerCollisionListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    _owner->dispatch(contact, [contact, impulse](CollisionListener* l, void* mine, void* other) {
        l->PostSolve(contact, impulse, mine, other);
    });
}
