/*
 * Wraps a Box2D body together with the shapes its fixtures are made from. A caller first picks a
 * shape, then calls createFixture(), and only then sets the filter, user data or density, since
 * those act on fixtures that already exist. Nearly every call fetches the body through
 * getBodyCollision(), which yields null once the world is gone, so late calls do nothing or return
 * zeros.
 */
#include "game/world/CollisionBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace {

b2Vec2 vec(const engine::Point& p) { return b2Vec2(p.x, p.y); }

}  // namespace

CollisionBody::CollisionBody(b2World* world, unsigned generation, bool dynamic, const engine::Point& p)
    : _world(world),
      _generation(generation),
      _body(nullptr),
      _fixture(nullptr),
      _polygonShape(nullptr),
      _hasCircle(false) {
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = vec(p);
    _body = _world->CreateBody(&def);
    // The skin Box2D keeps around a polygon; SetAsBox leaves it alone, so setting it once covers
    // every later box.
    _polygon.m_radius = 0.01f;
}

CollisionBody::~CollisionBody() {
    // Deleting the world already freed its bodies, so DestroyBody runs only while the body's own
    // world still exists.
    if (b2Body* body = getBodyCollision()) _world->DestroyBody(body);
}

// A missing body also counts as locked, so callers that get false may use _body directly.
bool CollisionBody::worldLocked() const { return !getBodyCollision() || _world->IsLocked(); }

void CollisionBody::setAsCircle(const engine::Point& centre, float radius) {
    _circle.m_p = vec(centre);
    _circle.m_radius = radius;
    _hasCircle = true;
}

void CollisionBody::setAsBox(float halfWidth, float halfHeight) {
    _polygon.SetAsBox(halfWidth, halfHeight);
    // Points into this object, as does the edge case below, so the shape lives as long as the
    // wrapper; choosing a box or an edge replaces the other.
    _polygonShape = &_polygon;
}

void CollisionBody::setAsBox(float halfWidth, float halfHeight, const engine::Point& centre, float angle) {
    _polygon.SetAsBox(halfWidth, halfHeight, vec(centre), angle);
    _polygonShape = &_polygon;
}

void CollisionBody::setAsEdge(const engine::Point& a, const engine::Point& b) {
    _edge.SetTwoSided(vec(a), vec(b));
    _polygonShape = &_edge;
}

void CollisionBody::createFixture(float density, float friction, float restitution, unsigned, unsigned) {
    b2Body* body = getBodyCollision();
    // The circle is used only if no box or edge was ever set; nothing clears _polygonShape again.
    const b2Shape* shape = _polygonShape ? _polygonShape : (_hasCircle ? &_circle : nullptr);
    if (!body || !shape) return;
    b2FixtureDef def;
    def.shape = shape;
    def.density = density;
    def.friction = friction;
    def.restitution = restitution;
    // Box2D copies the shape, so choosing another one afterwards leaves existing fixtures
    // unchanged. It returns null while the world is stepping, and _fixture then keeps the previous
    // fixture.
    if (b2Fixture* fixture = body->CreateFixture(&def)) _fixture = fixture;
}

void CollisionBody::setCollisionFilter(unsigned category, unsigned mask, int group) {
    b2Body* body = getBodyCollision();
    if (!body) return;
    b2Filter filter;
    // Box2D's filter fields are 16 bits wide, so higher bits are dropped: a mask of 0xFFFFFFFF
    // becomes 0xFFFF.
    filter.categoryBits = static_cast<uint16>(category);
    filter.maskBits = static_cast<uint16>(mask);
    filter.groupIndex = static_cast<int16>(group);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetFilterData(filter);
}

void CollisionBody::setFixedRotation(bool fixed) {
    if (b2Body* body = getBodyCollision()) body->SetFixedRotation(fixed);
}

void CollisionBody::setBullet(bool bullet) {
    if (b2Body* body = getBodyCollision()) body->SetBullet(bullet);
}

void CollisionBody::awake(bool awake) {
    if (b2Body* body = getBodyCollision()) body->SetAwake(awake);
}

void CollisionBody::active(bool active) {
    if (!worldLocked()) _body->SetEnabled(active);
}

void CollisionBody::setUserData(void* data) {
    if (_fixture && getBodyCollision()) _fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(data);
}

void CollisionBody::setDensity(float density) {
    if (!_fixture || !getBodyCollision()) return;
    _fixture->SetDensity(density);
    // SetDensity alone leaves the body's mass as it was; this recomputes it from all its fixtures.
    _body->ResetMassData();
}

float CollisionBody::getMass() const {
    b2Body* body = getBodyCollision();
    return body ? body->GetMass() : 0.0f;
}

engine::Point CollisionBody::getPosition() const {
    b2Body* body = getBodyCollision();
    if (!body) return engine::Point();
    const b2Vec2& p = body->GetPosition();
    return engine::Point(p.x, p.y);
}

void CollisionBody::setPosition(const engine::Point& p) {
    if (!worldLocked()) _body->SetTransform(vec(p), 0.0f);
}

void CollisionBody::getLinearVelocity(float& vx, float& vy) const {
    b2Body* body = getBodyCollision();
    const b2Vec2 v = body ? body->GetLinearVelocity() : b2Vec2_zero;
    vx = v.x;
    vy = v.y;
}

void CollisionBody::setLinearVelocity(const engine::Point& v) {
    if (b2Body* body = getBodyCollision()) body->SetLinearVelocity(vec(v));
}

void CollisionBody::setLinearDamping(float damping) {
    if (b2Body* body = getBodyCollision()) body->SetLinearDamping(damping);
}

void CollisionBody::setImpulse(const engine::Point& impulse) {
    if (b2Body* body = getBodyCollision()) {
        // The second argument is Box2D's wake flag: a zero impulse leaves a sleeping body asleep.
        body->ApplyLinearImpulseToCenter(vec(impulse), impulse.x != 0.0f || impulse.y != 0.0f);
    }
}

void CollisionBody::setForce(const engine::Point& force) {
    if (b2Body* body = getBodyCollision()) body->ApplyForceToCenter(vec(force), true);
}

bool CollisionBody::testPoint(const engine::Point& p) const {
    const b2Shape* shape = _polygonShape ? _polygonShape : (_hasCircle ? &_circle : nullptr);
    if (!shape) return false;
    // The body's position plays no part, so p must be given relative to the body's origin. With an
    // edge the answer is false for any point, as an edge has no inside.
    b2Transform identity;
    identity.SetIdentity();
    return shape->TestPoint(identity, vec(p));
}
