#pragma once
// Shared by the play-field tests: the real board of the package's sprite
// definitions on a 320 x 480 screen, the physics world with its four walls,
// and recorders on the channels the balls talk to.

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "frw/file/manager.h"
#include "frw/math/random.h"
#include "frw/message/listener.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "game/MyScreen.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BallFactory.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"
#include "game/world/ContactFilter.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboWall.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace boardtest {

constexpr float kFrame = 1.0f / 60.0f;
// What the player's flick gives a ball at 60 frames per second, points per frame.
constexpr float kFlickSpeed = 140.0f * 0.5f / 60.0f;

// The messages one channel received, in order.
class Recorder : public frw::message::listener {
public:
    struct Message {
        unsigned id;
        frw::message::parameters params;
    };
    void onMessage(unsigned id, frw::message::parameters* params) override { messages.push_back({id, *params}); }
    int count(unsigned id) const {
        int n = 0;
        for (const Message& m : messages) n += m.id == id ? 1 : 0;
        return n;
    }
    // The first int of every message with that id.
    std::vector<int> ints(unsigned id) const {
        std::vector<int> out;
        for (const Message& m : messages) {
            if (m.id == id && !m.params._ints.empty()) out.push_back(m.params._ints.front());
        }
        return out;
    }
    std::vector<Message> messages;
};

// A ball of the bonus type: matches every colour.
class WildBall : public cTumboBall {
public:
    int getBallType() override { return kBallBonus; }
};

inline float distance(const engine::Point& a, const engine::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance()->setWindowSize(320, 480);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        _oldRoot = files->getPackageRoot();
        _oldResources = files->getResourceDirectory();
        _oldWritable = files->getWritablePath();
        _writable = testsupport::makeTempDir("fizzle-board-");
        files->setWritablePath(_writable);
        files->setPackageRoot(testsupport::packageDir());
        files->setResourceDirectory("iphone");
        _ownsFiles = frw::file::manager::getInstance() == nullptr;
        frw::file::manager::initialize();
        _screen = std::make_unique<MyScreen>();
        frw::message::manager::initialize();
        frw::message::manager::getInstance()->clear();
        frw::math::random::_state = 0x1F123BB5;
        SceneGame::pause = false;
        CollisionManager::Create(0.0f);
        CollisionManager::getSingleton()->SetContactFilter(ContactFilter::getInstance());
        _layer = new frw::res::manager("SPRITE LAYER MANAGER", 0, 0, 0, 0);
        _atlas = new frw::res::managerBatch("game/items/textures_game_items0.png");
        _layer->push(_atlas);
        const WallType order[] = {kWallTop, kWallBottom, kWallLeft, kWallRight};
        for (WallType type : order) {
            auto* wall = new cTumboWall();
            wall->create(type, nullptr, nullptr);
            wall->enable();
            _walls.push_back(wall);
        }
        _board = new cTumboBallsManager(_layer, _atlas);
        bus()->registerListener("PLAYER", &_player);
        bus()->registerListener("GAMESCENE", &_scene);
    }

    void TearDown() override {
        delete _board;
        for (cTumboWall* wall : _walls) wall->release();
        _atlas->pop();
        _atlas->release();
        _layer->release();
        CollisionManager::Destroy();
        bus()->clear();
        _screen.reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        if (_ownsFiles) frw::file::manager::finalize();
        engine::FileUtils::getInstance()->setPackageRoot(_oldRoot);
        engine::FileUtils::getInstance()->setResourceDirectory(_oldResources);
        engine::FileUtils::getInstance()->setWritablePath(_oldWritable);
        std::error_code ignored;
        std::filesystem::remove_all(_writable, ignored);
        engine::Director::reset();
    }

    static frw::message::manager* bus() { return frw::message::manager::getInstance(); }

    // Starts over with an empty board (for tables of cases).
    void newBoard() {
        delete _board;
        _board = new cTumboBallsManager(_layer, _atlas);
        _player.messages.clear();
        _scene.messages.clear();
    }

    // One frame of play as the game runs it: physics, the bus, the scene's
    // layers and the board.
    void frame(float dt = kFrame) {
        introFrame(dt);
        _board->update(dt);
        _board->updateBalls(dt);
    }
    // A frame of the level's entrance, when the scene does not step the board
    // itself yet (it would find no ball resting and end the level).
    void introFrame(float dt = kFrame) {
        CollisionManager::getSingleton()->update(dt);
        bus()->onUpdate(dt);
        _layer->update(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A level ball on a slot, as the scene makes it; it flies in with settle().
    cTumboBall* put(const char* key, int slot) {
        NodeBoard* node = _board->getNode(slot);
        cTumboBall* ball = _board->createball(_layer, _atlas, key, node);
        if (!ball) return nullptr;
        ball->setStatic();
        ball->prepareIntro();
        if (node->_rim) ball->haveWall();
        return ball;
    }
    // Any ball on a slot, linked as the manager links the balls it makes.
    cTumboBall* put(cTumboBall* ball, int slot) {
        NodeBoard* node = _board->getNode(slot);
        ball->onCreate(_layer, _atlas);
        ball->setPosition(node->_position.x, node->_position.y);
        ball->setNodeBoard(node);
        node->_ball = ball;
        _board->attach(ball);
        ball->setStatic();
        ball->prepareIntro();
        if (node->_rim) ball->haveWall();
        return ball;
    }
    // Flies every level ball to its slot.
    void settle() {
        _board->startIntro();
        for (int i = 0; i < 6000 && _board->isIntro(); ++i) {
            introFrame();
            _board->updateBalls(kFrame);
        }
        ASSERT_FALSE(_board->isIntro());
        frames(2);
        _player.messages.clear();
        _scene.messages.clear();
    }
    // A player ball of a type at the centre, faded in and in play.
    cTumboBall* playerBall(int type) {
        cTumboBall* ball = BallFactory::createBallOfType(type);
        ball->onCreate(_layer, _atlas);
        ball->show();
        _board->attach(ball);
        for (int i = 0; i < 120 && !ball->isPlay(); ++i) frame();
        EXPECT_TRUE(ball->isPlay());
        return ball;
    }
    // Gives a ball in play its flick towards a point.
    static void flick(cTumboBall* ball, const engine::Point& towards, float speed = kFlickSpeed) {
        const engine::Point from = ball->getCollisionObject()->getPosition();
        const float d = distance(from, towards);
        ball->getCollisionObject()->setLinearVelocity((towards - from) * (speed / d));
    }
    // Runs frames until the ball is no longer flying or aligning, then until it has stopped shaking.
    void untilResting(cTumboBall* ball, int limit = 3000) {
        for (int i = 0; i < limit && (ball->isPlay() || ball->getState() == cTumboBall::kStateAligning); ++i) frame();
        frames(40);
    }
    engine::Point slot(int index) { return _board->getNode(index)->_position; }

    std::unique_ptr<MyScreen> _screen;
    frw::res::manager* _layer = nullptr;
    frw::res::managerBatch* _atlas = nullptr;
    std::vector<cTumboWall*> _walls;
    cTumboBallsManager* _board = nullptr;
    Recorder _player;
    Recorder _scene;

private:
    std::string _oldRoot;
    std::string _oldResources;
    std::string _oldWritable;
    std::string _writable;
    bool _ownsFiles = false;
};

}  // namespace boardtest
