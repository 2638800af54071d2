#pragma once

#include "engine/base/Geometry.h"
#include "game/world/CollisionManager.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

class b2Body;
class b2Fixture;
class b2World;

// One rigid body of the physics world with the shape of its fixture, in the
// points of the 320 x 480 design screen (y down), without conversion to
// metres. Made by CollisionManager::createStaticBody / createDynamicBody; the
// caller owns it and gives it back with CollisionManager::destroyBody. Calls
// that would move, enable or disable a body are ignored while the world is
// stepping (inside contact handlers).
class CollisionBody {
public:
    virtual ~CollisionBody();
    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;

    // Shape of the next fixture: a circle, an axis-aligned or oriented box,
    // or a two-sided edge. A box or an edge wins over a circle set as well.
    void setAsCircle(const engine::Point& centre, float radius);
    void setAsBox(float halfWidth, float halfHeight);
    void setAsBox(float halfWidth, float halfHeight, const engine::Point& centre, float angle);
    void setAsEdge(const engine::Point& a, const engine::Point& b);
    // A fixture of the shape set, not a sensor, no user data, the default
    // filter (category 0x1, every mask bit, group 0); category and mask are
    // ignored: set the filter with setCollisionFilter. Nothing without a shape.
    void createFixture(float density, float friction, float restitution, unsigned category, unsigned mask);
    // The filter of every fixture of the body.
    void setCollisionFilter(unsigned category, unsigned mask, int group);

    // Box2D's body switches of the same names.
    void setFixedRotation(bool fixed);
    void setBullet(bool bullet);
    // Asleep also means no velocity, force or torque.
    void awake(bool awake);
    // Whether the body takes part in the world at all.
    void active(bool active);
    // The user data of the last fixture made: the owning object's identity.
    void setUserData(void* data);
    // The last fixture's density; the mass follows.
    void setDensity(float density);
    // The body's mass.
    float getMass() const;

    // The body's origin in world points.
    engine::Point getPosition() const;
    // Moves the body there, angle 0.
    void setPosition(const engine::Point& p);
    // Points per simulated second.
    void getLinearVelocity(float& vx, float& vy) const;
    // Ignored by a static body; a velocity other than zero wakes the body.
    void setLinearVelocity(const engine::Point& v);
    // Box2D's linear damping of the body.
    void setLinearDamping(float damping);
    // A linear impulse at the centre of mass; only one other than zero wakes the body.
    void setImpulse(const engine::Point& impulse);
    // A force at the centre of mass; wakes the body.
    void setForce(const engine::Point& force);
    // Whether p lies inside the shape set, placed at the origin without rotation.
    bool testPoint(const engine::Point& p) const;

    // The Box2D body; null once the world it lived in has been destroyed.
    b2Body* getBodyCollision() const {
        const CollisionManager* manager = CollisionManager::getSingleton();
        return manager && manager->generation() == _generation ? _body : nullptr;
    }

private:
    friend class CollisionManager;
    CollisionBody(b2World* world, unsigned generation, bool dynamic, const engine::Point& p);
    bool worldLocked() const;

    b2World* _world;
    // The world's generation at creation: a body outliving its world is left alone.
    unsigned _generation;
    b2Body* _body;
    b2Fixture* _fixture;
    b2PolygonShape _polygon;
    b2EdgeShape _edge;
    b2CircleShape _circle;
    // The shape the next fixture uses, or null.
    const b2Shape* _polygonShape;
    bool _hasCircle;
};
