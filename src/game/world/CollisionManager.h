#pragma once

#include "engine/base/Geometry.h"

#include <box2d/b2_world_callbacks.h>

#include <list>

class b2World;
class CollisionBody;
class CollisionListener;

// The one physics world of the play field, in the points of the design screen
// (no metres), stepped once per frame. It owns the Box2D world and hands each
// contact event to the registered CollisionListener objects whose identity is
// the user data of one of the two fixtures, in order of registration.
class CollisionManager {
public:
    // Hands Box2D's four contact events on to the listeners of its manager.
    class ManagerCollisionListener : public b2ContactListener {
    public:
        // Delivers to the listeners of owner.
        explicit ManagerCollisionListener(CollisionManager* owner) : _owner(owner) {}
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
        void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
        void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    private:
        CollisionManager* _owner;
    };

    // Sub-steps per update and the simulated time of each: one update advances
    // the world by one second whatever the frame time.
    static constexpr int kSubSteps = 15;
    static constexpr float kTimeStep = 1.0f / 15.0f;
    static constexpr int kVelocityIterations = 6;
    static constexpr int kPositionIterations = 3;

    // Builds the singleton with gravity (0, gravityY), bodies allowed to sleep.
    // A second call while one exists changes nothing.
    static void Create(float gravityY);
    // The singleton; null before Create and after Destroy.
    static CollisionManager* getSingleton() { return _singleton; }
    // Deletes the world with every body in it. The CollisionBody objects and
    // the listeners are not deleted; bodies left over turn inert.
    static void Destroy();

    // Deletes the world; see Destroy.
    virtual ~CollisionManager();
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;

    // A new body at p, owned by the caller until destroyBody.
    CollisionBody* createDynamicBody(const engine::Point& p);
    CollisionBody* createStaticBody(const engine::Point& p);
    // Deletes the body object and its body; null is ignored.
    void destroyBody(CollisionBody* body);
    // Installs the rule that decides which fixtures collide (not owned).
    void SetContactFilter(b2ContactFilter* filter);
    // Advances the world by kSubSteps steps of kTimeStep; dt is not used.
    void update(float dt);

    // Registration of listeners, done by CollisionListener itself; removal takes out one entry.
    void addListener(CollisionListener* listener);
    void removeListener(CollisionListener* listener);

    // The Box2D world (for tools that mirror it).
    b2World* getWorld() const { return _world; }
    // Counts the worlds created so far; a body remembers the one it was made in.
    unsigned generation() const { return _generation; }

private:
    CollisionManager(float gravityY, unsigned generation);
    static CollisionManager* _singleton;
    template <class Deliver>
    void dispatch(b2Contact* contact, Deliver deliver);

    b2World* _world;
    unsigned _generation;
    ManagerCollisionListener _contactListener;
    std::list<CollisionListener*> _listeners;
};
