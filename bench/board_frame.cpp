// One frame of a level in play: 111 balls resting on the board of the
// package's sprite definitions and one ball flying between the walls, with
// the balls manager's step, every ball's frame and the physics world's update
// (fifteen Box2D steps), against the same bodies stepped with Box2D directly
// in the same run. The game's frame should cost at most 1.3 times the raw
// stepping. The raw flying ball bounces as the game makes it bounce (no
// friction, full restitution), so that both worlds keep a ball in flight.
// The flying ball meets only the walls, so that every frame is a frame of
// flight (on a full board it would snap at once).

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "frw/file/manager.h"
#include "frw/message/manager.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "game/MyScreen.h"
#include "game/world/BallFactory.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"
#include "game/world/ContactFilter.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboWall.h"

#include "support/Figures.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
const char* const kColours[] = {"sfera_nera",  "sfera_blue",   "sfera_verde", "sfera_viola",
                                "sfera_rossa", "sfera_bianca", "sfera_gialla"};

struct Level {
    std::unique_ptr<MyScreen> screen;
    frw::res::manager* layer = nullptr;
    frw::res::managerBatch* atlas = nullptr;
    std::vector<cTumboWall*> walls;
    cTumboBallsManager* board = nullptr;
    cTumboBall* flying = nullptr;
    b2World raw{b2Vec2(0.0f, 0.0f)};
    b2Body* rawFlying = nullptr;

    Level() {
        engine::Director::getInstance()->setWindowSize(kWidth, kHeight);
        engine::FileUtils::getInstance()->setPackageRoot(FIZZLE_BENCH_PACKAGE_DIR);
        frw::file::manager::initialize();
        frw::file::manager::getInstance()->setResourceDirectory("iphone");
        screen = std::make_unique<MyScreen>();
        frw::message::manager::initialize();
        CollisionManager::Create(0.0f);
        CollisionManager::getSingleton()->SetContactFilter(ContactFilter::getInstance());
        layer = new frw::res::manager("SPRITE LAYER MANAGER", 0, 0, 0, 0);
        atlas = new frw::res::managerBatch("game/items/textures_game_items0.png");
        layer->push(atlas);
        for (WallType type : {kWallTop, kWallBottom, kWallLeft, kWallRight}) {
            auto* wall = new cTumboWall();
            wall->create(type, nullptr, nullptr);
            wall->enable();
            walls.push_back(wall);
        }
        board = new cTumboBallsManager(layer, atlas);
        for (NodeBoard& node : board->getNodes()) {
            cTumboBall* ball = board->createball(layer, atlas, kColours[node._index % 7], &node);
            ball->setStatic();
            ball->prepareIntro();
            if (node._rim) ball->haveWall();
        }
        board->startIntro();
        while (board->isIntro()) board->updateBalls(kFrame);
        flying = BallFactory::createBallOfType(kBallRed);
        flying->onCreate(layer, atlas);
        flying->show();
        board->attach(flying);
        while (!flying->isPlay()) frame();
        CollisionBody* body = flying->getCollisionObject();
        body->setCollisionFilter(0x1, 0x100, 0);
        body->setLinearVelocity(engine::Point(0.6f * 3.5f, -0.8f * 3.5f));
        // Mice settle into their calls and the ball into its flight.
        for (int i = 0; i < 600; ++i) frame();
        buildRawWorld();
    }

    ~Level() {
        delete board;
        for (cTumboWall* wall : walls) wall->release();
        atlas->pop();
        atlas->release();
        layer->release();
        CollisionManager::Destroy();
        frw::message::manager::finalize();
        screen.reset();
        frw::file::manager::finalize();
    }

    // The bodies of the game's world, one by one, in a world without listeners.
    void buildRawWorld() {
        raw.SetAllowSleeping(true);
        b2World* game = CollisionManager::getSingleton()->getWorld();
        for (b2Body* body = game->GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.linearVelocity = body->GetLinearVelocity();
            def.fixedRotation = body->IsFixedRotation();
            def.linearDamping = body->GetLinearDamping();
            def.angularDamping = body->GetAngularDamping();
            def.enabled = body->IsEnabled();
            b2Body* copy = raw.CreateBody(&def);
            const bool isFlying = body == flying->getCollisionObject()->getBodyCollision();
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fixture;
                fixture.shape = f->GetShape();
                fixture.density = f->GetDensity();
                // The game mirrors a flying ball's velocity off a wall: no
                // friction, full restitution. Without them the raw ball would
                // stop at the first wall and slide.
                fixture.friction = isFlying ? 0.0f : f->GetFriction();
                fixture.restitution = isFlying ? 1.0f : f->GetRestitution();
                fixture.filter = f->GetFilterData();
                copy->CreateFixture(&fixture);
            }
            if (isFlying) rawFlying = copy;
        }
    }

    void frame() {
        CollisionManager::getSingleton()->update(kFrame);
        board->update(kFrame);
        board->updateBalls(kFrame);
    }

    void rawFrame() {
        for (int i = 0; i < CollisionManager::kSubSteps; ++i) {
            raw.Step(CollisionManager::kTimeStep, CollisionManager::kVelocityIterations,
                     CollisionManager::kPositionIterations);
            raw.ClearForces();
        }
    }
};

template <class Run>
double secondsOf(Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BoardFrame(benchmark::State& state) {
    Level level;
    double gameTotal = 0.0, rawTotal = 0.0;
    bool gameFirst = true;
    for (auto _ : state) {
        double game, raw;
        // Alternate the order so that neither runs always on a warm cache.
        if (gameFirst) {
            game = secondsOf([&] { level.frame(); });
            raw = secondsOf([&] { level.rawFrame(); });
        } else {
            raw = secondsOf([&] { level.rawFrame(); });
            game = secondsOf([&] { level.frame(); });
        }
        gameFirst = !gameFirst;
        gameTotal += game;
        rawTotal += raw;
        state.SetIterationTime(game);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["game_us"] = gameTotal / frames * 1e6;
    state.counters["raw_us"] = rawTotal / frames * 1e6;
    state.counters["ratio"] = benchfig::ratio(gameTotal, rawTotal);
    state.counters["flying"] = level.flying->isPlay() ? 1.0 : 0.0;
    const b2Vec2 rawVelocity = level.rawFlying->GetLinearVelocity();
    state.counters["raw_flying_speed"] = rawVelocity.Length();
    benchfig::atMost("board: a level frame, game / raw Box2D", state.counters["ratio"], 1.3);
    state.SetLabel(
        "time = game frame (manager, balls, physics); raw baseline = the same bodies stepped with Box2D; "
        "ratio = game / raw, budget 1.3");
}
BENCHMARK(BM_BoardFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return benchfig::runBenchmarks(argc, argv); }
