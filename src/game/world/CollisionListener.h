#pragma once

class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

// How a game object hears about the contacts of its own body. Building a
// listener registers it with the physics world (which must exist already and
// outlive it); destroying it takes it out again. The world delivers an event to
// a listener whose identity equals the user data of one of the two fixtures,
// with that user data as `mine` and the other fixture's as `other`. Every
// handler does nothing unless overridden; handlers run inside the physics
// step and must not create or destroy bodies.
class CollisionListener {
public:
    // Registered with the physics world; no identity yet.
    CollisionListener();
    CollisionListener(const CollisionListener&) = delete;
    CollisionListener& operator=(const CollisionListener&) = delete;

    // The object's identity: the same pointer it stores as its fixture's user data.
    virtual void SetUserData(void* identity);
    // The four contact events, delivered during the physics step.
    virtual void BeginContact(b2Contact* contact, void* mine, void* other);
    virtual void EndContact(b2Contact* contact, void* mine, void* other);
    virtual void PreSolve(b2Contact* contact, const b2Manifold* oldManifold);
    virtual void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse, void* mine, void* other);

    // The identity given to SetUserData, null before.
    void* getUserData() const { return _identity; }

protected:
    // Not virtual: listeners are never deleted through this base.
    ~CollisionListener();

private:
    void* _identity;
};
