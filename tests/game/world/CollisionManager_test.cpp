/*
 * Runs a real Box2D world through CollisionManager and checks who hears a contact, which
 * categories meet, how far one update moves a body, and what a body still answers once its world
 * is gone. The fixture creates the singleton manager and installs the contact filter before each
 * of its tests, and its helpers record the bodies they make so that they can be destroyed before
 * the manager. Probes turn contact callbacks into text lines in a shared log, so both the order
 * and the receiver of events can be compared.
 */
#include "game/world/CollisionManager.h"

#include "game/world/CollisionBody.h"
#include "game/world/CollisionListener.h"
#include "game/world/ContactFilter.h"

#include <box2d/b2_body.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned kBall = 0x1;
constexpr unsigned kBallMask = 0x101;
constexpr unsigned kWall = 0x100;
// Under Box2D's usual test of each category against the other's mask, 0x100 & 0xF000F is 0, so two
// walls stay apart, while 0x1 & 0xF000F and 0x100 & 0x101 are both nonzero, so a ball and a wall
// meet.
constexpr unsigned kWallMask = 0xF000F;

// Writes "<name>:<event> <mine>/<other>" for every event it hears.
class Probe : public CollisionListener {
public:
    // The log is borrowed and shared between probes, so it has to outlive them; the tests declare
    // it first.
    Probe(std::vector<std::string>* log, const char* name) : _log(log), _name(name) {}
    ~Probe() = default;
    void BeginContact(b2Contact*, void* mine, void* other) override { write("begin", mine, other); }
    void EndContact(b2Contact*, void* mine, void* other) override { write("end", mine, other); }
    void PostSolve(b2Contact*, const b2ContactImpulse*, void* mine, void* other) override {
        write("post", mine, other);
    }

private:
    // Both pointers are read as C strings, so a body whose contacts reach a probe needs text as
    // its user data, not null.
    void write(const char* event, void* mine, void* other) {
        _log->push_back(_name + ":" + event + " " + static_cast<const char*>(mine) + "/" +
                        static_cast<const char*>(other));
    }
    std::vector<std::string>* _log;
    std::string _name;
};

char kA[] = "a";
char kB[] = "b";

class CollisionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CollisionManager::Create(0.0f);
        world()->SetContactFilter(ContactFilter::getInstance());
    }
    void TearDown() override {
        // Bodies go first because world() returns null once the manager is destroyed.
        for (CollisionBody* body : _bodies) world()->destroyBody(body);
        CollisionManager::Destroy();
    }
    static CollisionManager* world() { return CollisionManager::getSingleton(); }
    CollisionBody* circle(bool dynamic, engine::Point at, unsigned category, unsigned mask, void* data) {
        CollisionBody* body = dynamic ? world()->createDynamicBody(at) : world()->createStaticBody(at);
        body->setAsCircle(engine::Point(), 10.0f);
        body->createFixture(1.0f, 0.0f, 0.0f, 0, 0);
        body->setCollisionFilter(category, mask, 0);
        body->setUserData(data);
        _bodies.push_back(body);
        return body;
    }
    CollisionBody* box(engine::Point at, unsigned category, unsigned mask, void* data) {
        CollisionBody* body = world()->createDynamicBody(at);
        body->setAsBox(10.0f, 50.0f);
        body->createFixture(1.0f, 0.0f, 1.0f, 0, 0);
        body->setCollisionFilter(category, mask, 0);
        body->setUserData(data);
        _bodies.push_back(body);
        return body;
    }
    std::vector<CollisionBody*> _bodies;
};

// Events go to the listeners whose identity is one of the two fixtures, in
// order of registration, each with its own user data first; a listener that
// owns both fixtures hears the event twice.
TEST_F(CollisionManagerTest, ContactsReachTheirOwnersInRegistrationOrder) {
    std::vector<std::string> log;
    Probe first(&log, "1"), second(&log, "2"), stranger(&log, "3"), anonymous(&log, "4");
    first.SetUserData(kB);
    second.SetUserData(kA);
    // The address of the log matches no body's user data, so this probe must stay silent, as must
    // the fourth, which is given no identity.
    stranger.SetUserData(&log);
    // Two radii of 10 at a distance of 25 leave a gap of 5, which a speed of 10 closes in about
    // half of the simulated second, so a single update includes the impact.
    circle(true, engine::Point(0.0f, 0.0f), kBall, kBallMask, kA)->setLinearVelocity(engine::Point(10.0f, 0.0f));
    circle(false, engine::Point(25.0f, 0.0f), kBall, kBallMask, kB);
    world()->update(0.0f);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "1:begin b/a");
    EXPECT_EQ(log[1], "2:begin a/b");
    EXPECT_EQ(log[2], "1:post b/a");
    for (const std::string& line : log) EXPECT_TRUE(line[0] == '1' || line[0] == '2') << line;

    log.clear();
    Probe both(&log, "5");
    both.SetUserData(kA);
    // Now both bodies carry the same identity. The circles are already touching, so the count
    // below relies on post events; two deliveries for each contact keep it even.
    _bodies[1]->setUserData(kA);
    world()->update(0.0f);
    int heardByBoth = 0;
    for (const std::string& line : log) heardByBoth += line == "5:post a/a" ? 1 : 0;
    EXPECT_GT(heardByBoth, 0);
    EXPECT_EQ(heardByBoth % 2, 0);
}

// Balls meet balls and walls; walls never meet walls.
TEST_F(CollisionManagerTest, TheFilterKeepsWallsApart) {
    std::vector<std::string> log;
    Probe left(&log, "w");
    left.SetUserData(kA);
    box(engine::Point(0.0f, 0.0f), kWall, kWallMask, kA);
    // The boxes overlap where they are placed and have no velocity, so it is the filter alone that
    // keeps the log empty.
    CollisionBody* right = box(engine::Point(15.0f, 0.0f), kWall, kWallMask, kB);
    world()->update(0.0f);
    EXPECT_TRUE(log.empty());
    right->setCollisionFilter(kBall, kBallMask, 0);
    // Box2D lets a resting body sleep after half a second, and the update above lasted a whole
    // one. Contacts between sleeping bodies are not evaluated, so without waking this box the new
    // filter might show no effect.
    right->awake(true);
    world()->update(0.0f);
    EXPECT_FALSE(log.empty());

    struct Case {
        unsigned categoryA, maskA, categoryB, maskB;
        bool collide;
    };
    const Case cases[] = {
        {kBall, kBallMask, kBall, kBallMask, true},
        {kBall, kBallMask, kWall, kWallMask, true},
        {kWall, kWallMask, kBall, kBallMask, true},
        {kWall, kWallMask, kWall, kWallMask, false},
    };
    for (const Case& c : cases) {
        // These bodies have null user data, which a probe could not print; that works because the
        // filter is asked directly and no update follows.
        CollisionBody* a = circle(false, engine::Point(500.0f, 0.0f), c.categoryA, c.maskA, nullptr);
        CollisionBody* b = circle(false, engine::Point(500.0f, 0.0f), c.categoryB, c.maskB, nullptr);
        b2Fixture* fa = a->getBodyCollision()->GetFixtureList();
        b2Fixture* fb = b->getBodyCollision()->GetFixtureList();
        EXPECT_EQ(ContactFilter::getInstance()->ShouldCollide(fa, fb), c.collide);
    }
}

// One update is fifteen steps of 1/15 s: one simulated second, whatever the frame time.
TEST_F(CollisionManagerTest, AnUpdateAdvancesOneSecond) {
    CollisionBody* moving = circle(true, engine::Point(0.0f, 0.0f), kBall, kBallMask, kA);
    // Kept off the path of the moving ball, which ends near (9, -4.5) after three updates, so no
    // collision disturbs the measured distances.
    CollisionBody* fixed = circle(false, engine::Point(100.0f, 100.0f), kBall, kBallMask, kB);
    moving->setLinearVelocity(engine::Point(3.0f, -1.5f));
    fixed->setLinearVelocity(engine::Point(5.0f, 5.0f));
    for (float dt : {0.0f, 1.0f / 60.0f, 2.0f}) {
        const engine::Point before = moving->getPosition();
        world()->update(dt);
        EXPECT_NEAR(moving->getPosition().x - before.x, 3.0f, 1e-3f) << dt;
        EXPECT_NEAR(moving->getPosition().y - before.y, -1.5f, 1e-3f) << dt;
    }
    // Starting from 1 shows that the call really writes the zeros. Box2D ignores a velocity set on
    // a static body.
    float vx = 1.0f, vy = 1.0f;
    fixed->getLinearVelocity(vx, vy);
    EXPECT_EQ(vx, 0.0f);
    EXPECT_EQ(vy, 0.0f);
    EXPECT_EQ(fixed->getPosition(), engine::Point(100.0f, 100.0f));
}

TEST_F(CollisionManagerTest, BodiesAnswerForTheirShapeAndMass) {
    CollisionBody* body = circle(true, engine::Point(50.0f, 50.0f), kBall, kBallMask, kA);
    // Points are relative to the body: (9, 0) lies inside the radius of 10 although the body is at
    // (50, 50), and its own world position counts as 50 units away on each axis.
    EXPECT_TRUE(body->testPoint(engine::Point(9.0f, 0.0f)));
    EXPECT_FALSE(body->testPoint(engine::Point(50.0f, 50.0f)));
    const float mass = body->getMass();
    body->setDensity(2.0f);
    EXPECT_NEAR(body->getMass(), 2.0f * mass, 1e-4f);
    // The new shape has to answer testPoint without another createFixture call.
    body->setAsBox(1.0f, 1.0f);
    EXPECT_FALSE(body->testPoint(engine::Point(9.0f, 0.0f)));
    body->awake(false);
    float vx = 1.0f, vy = 1.0f;
    // A zero impulse must leave a sleeping body asleep, whereas a nonzero velocity wakes it.
    body->setImpulse(engine::Point());
    EXPECT_FALSE(body->getBodyCollision()->IsAwake());
    body->setLinearVelocity(engine::Point(2.0f, 0.0f));
    EXPECT_TRUE(body->getBodyCollision()->IsAwake());
    // Putting a Box2D body to sleep clears its velocity, so the 2 set above reads back as 0.
    body->awake(false);
    body->getLinearVelocity(vx, vy);
    EXPECT_EQ(vx, 0.0f);
    body->setPosition(engine::Point(7.0f, 8.0f));
    EXPECT_EQ(body->getPosition(), engine::Point(7.0f, 8.0f));
}

// A body kept past the end of its world does nothing instead of touching freed memory.
TEST(CollisionBodyTest, ABodyOutlivingItsWorldIsInert) {
    CollisionManager::Create(0.0f);
    CollisionBody* body = CollisionManager::getSingleton()->createDynamicBody(engine::Point(1.0f, 2.0f));
    CollisionManager::Destroy();
    // A second world is running while the old body is used, so the body must not attach itself to
    // whichever manager is current.
    CollisionManager::Create(0.0f);
    EXPECT_EQ(body->getBodyCollision(), nullptr);
    body->setPosition(engine::Point(5.0f, 5.0f));
    EXPECT_EQ(body->getPosition(), engine::Point());
    // The world that made this body is gone, so the test deletes it directly instead of calling
    // destroyBody.
    delete body;
    CollisionManager::Destroy();
    EXPECT_EQ(CollisionManager::getSingleton(), nullptr);
}

}  // namespace
