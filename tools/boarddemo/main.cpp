// Plays the first level of the package headless on a 640 x 960 screen and
// flicks two balls at the yellow corner at the top right, writing three
// pictures into the folder given (made when missing; default: the current one):
//   snap.png   a red ball resting below the yellows, beside the ball it hit;
//   burst.png  a yellow ball completing the yellow group, which bursts;
//   fall.png   the red ball, cut off from the walls, bursting after them.
// Usage: boarddemo [OUTPUT_DIR [PACKAGE_DIR]]. Exits with 1 when a step does
// not happen as described.

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "frw/file/manager.h"
#include "frw/message/manager.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/sprite.h"
#include "game/LevelsManager.h"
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
#include "host/runner/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The flick of a player at 60 frames per second, points per frame.
constexpr float kFlickSpeed = 140.0f * 0.5f / 60.0f;
// The yellow corner of the first level: slots 7 and 8 on the top row, 16 below them.
constexpr int kYellowLow = 16;
// Where the red ball comes to rest: below slot 16, hanging on the yellows only.
constexpr int kRedRest = 24;
// An aim that passes the red ball and strikes slot 7 from the lower left, so
// that the yellow ball rests on slot 15 beside slots 7 and 16.
const engine::Point kPastTheRed(230.0f, 90.0f);

class Demo {
public:
    Demo(const std::string& out, const std::string& package) : _out(out), _runner(640, 960) {
        engine::FileUtils::getInstance()->setPackageRoot(package);
        frw::file::manager::initialize();
        frw::file::manager::getInstance()->setResourceDirectory("iphone");
        _screen = new MyScreen();
        frw::message::manager::initialize();
        CollisionManager::Create(0.0f);
        CollisionManager::getSingleton()->SetContactFilter(ContactFilter::getInstance());
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
        _picture = frw::res::sprite::create("game/set/Set01.jpg");
        _picture->priority(0);
        _picture->push(_background);
        _layer = new frw::res::manager("SPRITE LAYER MANAGER", 0, 0, 0, 0);
        _atlas = new frw::res::managerBatch("game/items/textures_game_items0.png");
        _layer->push(_atlas);
        _scene->addChild(_background, 0);
        _scene->addChild(_layer, 10);
        for (WallType type : {kWallTop, kWallBottom, kWallLeft, kWallRight}) {
            auto* wall = new cTumboWall();
            wall->create(type, nullptr, nullptr);
            wall->enable();
            _walls.push_back(wall);
        }
        _board = new cTumboBallsManager(_layer, _atlas);
    }

    ~Demo() {
        delete _board;
        for (cTumboWall* wall : _walls) wall->release();
        _atlas->pop();
        _atlas->release();
        _scene->removeAllChildren();
        _layer->release();
        _picture->pop();
        _picture->release();
        _background->release();
        CollisionManager::Destroy();
        frw::message::manager::finalize();
        delete _screen;
        frw::file::manager::finalize();
    }

    bool run() {
        if (!_runner.isReady() || !loadFirstLevel()) return fail("the first level of the package could not be built");
        cTumboBall* red = comeUp(kBallRed);
        flick(red, slot(kYellowLow));
        until([&] { return !red->isPlay() && red->getState() != cTumboBall::kStateAligning; });
        frames(40);
        if (!red->getNodeBoard() || red->getNodeBoard()->_index != kRedRest) return fail("the red ball did not snap");
        if (!shoot("snap.png")) return false;

        cTumboBall* yellow = comeUp(kBallYellow);
        flick(yellow, kPastTheRed);
        until([&] { return yellow->isDeading(); });
        if (!yellow->isDeading() || _board->getNode(kYellowLow)->_ball) return fail("the yellow group did not burst");
        frames(3);
        if (!red->isDeading() || red->getState() != cTumboBall::kStateDying) return fail("the red ball is not falling");
        if (!shoot("burst.png")) return false;

        until([&] { return red->getState() >= cTumboBall::kStateExploding; });
        frames(6);
        if (red->getState() < cTumboBall::kStateExploding) return fail("the red ball did not fall");
        return shoot("fall.png");
    }

private:
    bool loadFirstLevel() {
        LevelsManager levels("levels.tumboproj");
        if (levels._areas.empty() || levels._areas[0]->_levels.empty()) return false;
        for (const LevelsManager::Item* item : levels._areas[0]->_levels[0]->_items) {
            NodeBoard* node = _board->getNode(item->_slot);
            cTumboBall* ball = _board->createball(_layer, _atlas, item->_name, node);
            if (!ball) continue;
            ball->setStatic();
            ball->prepareIntro();
            if (node->_rim) ball->haveWall();
        }
        _board->startIntro();
        for (int i = 0; i < 6000 && _board->isIntro(); ++i) frame(false);
        return !_board->isIntro() && _board->getNode(kYellowLow)->_ball;
    }

    // A player ball of a colour, faded in at the centre.
    cTumboBall* comeUp(int type) {
        cTumboBall* ball = BallFactory::createBallOfType(type);
        ball->onCreate(_layer, _atlas);
        ball->show();
        _board->attach(ball);
        until([&] { return ball->isPlay(); });
        return ball;
    }

    static void flick(cTumboBall* ball, const engine::Point& towards) {
        CollisionBody* body = ball->getCollisionObject();
        const engine::Point d = towards - body->getPosition();
        const float length = std::hypot(d.x, d.y);
        body->setLinearVelocity(d * (kFlickSpeed / length));
    }

    engine::Point slot(int index) { return _board->getNode(index)->_position; }

    // One frame as the game scene runs it, then drawn.
    void frame(bool play = true) {
        CollisionManager::getSingleton()->update(kFrame);
        frw::message::manager::getInstance()->onUpdate(kFrame);
        _background->update(kFrame);
        _layer->update(kFrame);
        if (play) _board->update(kFrame);
        _board->updateBalls(kFrame);
        _runner.getLoop().runFrame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void until(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) frame();
    }

    bool shoot(const char* name) {
        const std::string path = _out + "/" + name;
        if (!_runner.screenshot(path)) return fail(("cannot write " + path).c_str());
        std::printf("wrote %s\n", path.c_str());
        return true;
    }
    static bool fail(const std::string& why) {
        std::fprintf(stderr, "boarddemo: %s\n", why.c_str());
        return false;
    }

    std::string _out;
    host::HeadlessRunner _runner;
    MyScreen* _screen = nullptr;
    engine::Scene* _scene = nullptr;
    frw::res::manager* _background = nullptr;
    frw::res::sprite* _picture = nullptr;
    frw::res::manager* _layer = nullptr;
    frw::res::managerBatch* _atlas = nullptr;
    std::vector<cTumboWall*> _walls;
    cTumboBallsManager* _board = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : ".";
    const std::string package = argc > 2 ? argv[2] : FIZZLE_DEMO_PACKAGE_DIR;
    std::error_code error;
    std::filesystem::create_directories(out, error);
    bool ok = false;
    {
        Demo demo(out, package);
        ok = demo.run();
    }
    engine::Director::reset();
    return ok ? 0 : 1;
}
