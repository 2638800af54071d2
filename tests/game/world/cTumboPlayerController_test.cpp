/*
 * Drives cTumboPlayerController from raw touches down to the ball's body: touches enter the
 * dispatcher as device pixels, and results are read from the controller's phase and drag points
 * and from the body's position and velocity. Device builds that whole chain for one window size
 * and takes it down again, so a case starts with the ball in the centre and no finger down. A
 * touch changes the controller's state at once, while the ball follows a finger only as frames
 * run. The tests therefore check state right after an event and positions after a number of
 * frames.
 */
#include "game/world/cTumboPlayerController.h"

#include "engine/director/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"
#include "frw/ipt/manager.h"
#include "frw/message/manager.h"
#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/time/manager.h"
#include "game/MyScreen.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BallFactory.h"
#include "game/world/BallTypes.h"
#include "game/world/BonusTestPackage.h"
#include "game/world/CollisionBody.h"
#include "game/world/CollisionManager.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboPlayer.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The ball's starting place and the middle of the drag circle. The circle's radius is 80, so its
// edge crosses y 160 and 320 and x 80 and 240; the touch points in the tests are chosen around
// those values.
const engine::Point kCentre(160.0f, 240.0f);

float distance(const engine::Point& a, const engine::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One device: the engine's window, the game's screen, the input manager on the
// engine's touch dispatcher, the physics world and a player holding a red ball
// that has come up in the centre, over the small test package.
class Device {
public:
    Device(int width, int height) {
        engine::Director::reset();
        engine::Director::getInstance()->setWindowSize(width, height);
        _files = std::make_unique<testsupport::FileSandbox>();
        bonustest::write(_files->package());
        _screen = std::make_unique<MyScreen>();
        // The bus must exist before the player is built, because a cTumboPlayer registers as the
        // listener of the PLAYER channel in its constructor.
        frw::message::manager::initialize();
        _input = new frw::ipt::manager();
        CollisionManager::Create(0.0f);
        _layer = new frw::res::manager("SPRITE LAYER MANAGER", 0, 0, 0, 0);
        _batch = new frw::res::managerBatch(bonustest::itemsAtlas());
        _layer->push(_batch);
        _player = std::make_unique<cTumboPlayer>();
        _ball = BallFactory::createBallOfType(kBallRed);
        _ball->onCreate(_layer, _batch);
        _ball->show();
        // Gives the ball at most 60 frames, one second, to come into play. The player is updated
        // during these frames but has no ball yet; it receives the ball only after the loop.
        for (int i = 0; i < 60 && !_ball->isPlay(); ++i) frame();
        _player->set(_ball);
        // A global that the launch speed depends on, and that one test changes. Setting it here
        // gives each Device the 1/60 s frame again, whatever the previous case left.
        frw::time::manager::_dtime = kFrame;
    }
    // Takes things down from the users to what they use: the player before the ball it holds, the
    // ball before its batch, the batch before the layer, and the message bus only after the player
    // that listens on it.
    ~Device() {
        _player.reset();
        _ball->pop();
        _ball->release();
        _batch->pop();
        _batch->release();
        _layer->release();
        CollisionManager::Destroy();
        _input->release();
        frw::message::manager::finalize();
        _screen.reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        _files.reset();
        // These flags are static and outlive the Device. The pause test leaves disableball set
        // when its case ends, so without this the next Device would start with it.
        SceneGame::pause = false;
        SceneGame::disableball = false;
        engine::Director::reset();
    }

    // Touches at design points, sent as the device's pixels where the point is drawn.
    void began(const engine::Point& p) { dispatcher()->touchesBegan(1, pixel(p).x, pixel(p).y); }
    void moved(const engine::Point& p) { dispatcher()->touchesMoved(1, pixel(p).x, pixel(p).y); }
    void ended(const engine::Point& p) { dispatcher()->touchesEnded(1, pixel(p).x, pixel(p).y); }

    // A frame of play: physics, messages, sprites, the ball, then the player.
    void frame(float dt = kFrame) {
        // Physics runs first and the player last, so a velocity set while the player updates moves
        // the ball only in the next call's physics step.
        CollisionManager::getSingleton()->update(dt);
        frw::message::manager::getInstance()->onUpdate(dt);
        _layer->update(dt);
        _ball->onUpdate(dt);
        if (_player) _player->update(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    engine::Point ballAt() const { return _ball->getCollisionObject()->getPosition(); }
    // The velocity is in points per physics step, not per second: the launch test finds that one
    // frame moves the ball by just this length, whether the frame is 1/60 s or 1/20 s long.
    engine::Point velocity() const {
        engine::Point v;
        _ball->getCollisionObject()->getLinearVelocity(v.x, v.y);
        return v;
    }
    // Moves the ball's body and lets the sprite follow.
    void putBall(const engine::Point& p) {
        _ball->setPosition(p.x, p.y);
        frame();
    }

    // Released by the destructor. The Device keeps its own pointer, so ballAt() still works after
    // a test has set the player's ball to null.
    cTumboBall* _ball = nullptr;
    std::unique_ptr<cTumboPlayer> _player;

private:
    static engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
    // Maps a design point to the pixel where it is drawn, bands included. On 480x800 the centre
    // (160, 240) becomes (240, 400): 160 * 1.5 across, and 240 * 1.5 plus the band of 40 down.
    static engine::Point pixel(const engine::Point& p) { return frw::res::detail::toDevice(p); }

    std::unique_ptr<testsupport::FileSandbox> _files;
    std::unique_ptr<MyScreen> _screen;
    frw::ipt::manager* _input = nullptr;
    frw::res::manager* _layer = nullptr;
    frw::res::managerBatch* _batch = nullptr;
};

// A window size in pixels. The 320x480 design area is scaled evenly to fit it: 480x800 gives 1.5,
// so 480x720 is used and 40 pixels stay free at each end; 768x900 gives 1.875, so 600x900 is used
// and 84 pixels stay free at each side.
struct ScreenSize {
    int width, height;
};
// No band, a band of 40 pixels above and below, and bands on the left and right.
const ScreenSize kScreens[] = {{640, 960}, {480, 800}, {768, 900}};

std::string nameOf(const ScreenSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Each case breaks one condition only: the touch lies 140 points from the centre, or the ball lies
// 90 away, both beyond the radius of 80. The move goes to (200, 250), about 41 points from the
// centre, so it is the start of the drag that rules it out, not where it leads.
TEST(PlayerControllerTest, ADragThatStartsOutsideTheCircleOrAwayFromTheBallNeverMovesIt) {
    struct Case {
        const char* name;
        engine::Point ball, touch;
    };
    const Case cases[] = {
        {"touch outside the circle", kCentre, {160.0f, 100.0f}},
        {"ball outside the circle", {160.0f, 330.0f}, kCentre},
    };
    for (const ScreenSize& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(screen) + " " + c.name);
            Device device(screen.width, screen.height);
            device.putBall(c.ball);
            device.began(c.touch);
            device.moved({200.0f, 250.0f});
            device.frames(30);
            device.ended({200.0f, 250.0f});
            device.frames(5);
            EXPECT_EQ(device._player->_controller->_phase, cTumboPlayerController::kIdle);
            EXPECT_NEAR(device.ballAt().x, c.ball.x, 1e-3f);
            EXPECT_NEAR(device.ballAt().y, c.ball.y, 1e-3f);
        }
    }
}

// The circle that grabs is the one drawn, on every screen: a touch just inside
// its top or bottom edge grabs the ball, one just outside does not; and the
// ball follows the finger to where it is drawn.
TEST(PlayerControllerTest, TheBallIsGrabbedInsideTheDrawnCircleAndFollowsTheDrawnFinger) {
    struct Case {
        engine::Point touch;
        bool grabs;
    };
    // The points lie one design point to either side of the edge, so a scale or band handled
    // wrongly on one of the screens would flip a result.
    const Case cases[] = {
        {{160.0f, 161.0f}, true},  {{160.0f, 159.0f}, false}, {{160.0f, 319.0f}, true},
        {{160.0f, 321.0f}, false}, {{81.0f, 240.0f}, true},   {{79.0f, 240.0f}, false},
    };
    for (const ScreenSize& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(screen) + " touch at " + std::to_string(c.touch.x) + "," + std::to_string(c.touch.y));
            Device device(screen.width, screen.height);
            device.began(c.touch);
            EXPECT_EQ(device._player->_controller->_dragging, c.grabs);
            if (!c.grabs) continue;
            // The controller keeps its drag points in design coordinates, so the same numbers are
            // expected on each screen although the pixels sent differ.
            EXPECT_NEAR(device._player->_controller->_dragStart.x, c.touch.x, 1e-3f);
            EXPECT_NEAR(device._player->_controller->_dragStart.y, c.touch.y, 1e-3f);
            device.moved({160.0f, 250.0f});
            EXPECT_NEAR(device._player->_controller->_dragCurrent.y, 250.0f, 1e-3f);
            device.frames(30);
            EXPECT_NEAR(device.ballAt().x, 160.0f, 1e-3f);
            // The ball starts exactly 10 points from the finger, so the strict comparison fails if
            // it has stayed at y 240. It need not reach the finger.
            EXPECT_LT(std::fabs(device.ballAt().y - 250.0f), 10.0f);
        }
    }
}

TEST(PlayerControllerTest, TheBallFollowsTheFingerInsideTheCircleAndStopsAtItsEdge) {
    for (const ScreenSize& screen : kScreens) {
        SCOPED_TRACE(nameOf(screen));
        Device device(screen.width, screen.height);
        device.began(kCentre);
        EXPECT_EQ(device._player->_controller->_phase, cTumboPlayerController::kTouched);
        device.moved({190.0f, 240.0f});
        device.frames(30);
        EXPECT_LT(distance(device.ballAt(), {190.0f, 240.0f}), 10.0f);
        EXPECT_NEAR(device.ballAt().y, 240.0f, 1e-3f);
        // The phase is back at kIdle although the finger is still down, and the next move still
        // steers the ball: following does not depend on the kTouched phase.
        EXPECT_EQ(device._player->_controller->_phase, cTumboPlayerController::kIdle);

        // Far beyond the circle: the ball goes as far as the edge and no further.
        device.moved({400.0f, 240.0f});
        float farthest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            device.frame();
            // The maximum over the frames is kept, so a ball that overshoots the edge and comes
            // back is noticed too.
            farthest = std::max(farthest, distance(device.ballAt(), kCentre));
        }
        EXPECT_LT(farthest, 80.0f);
        // One frame at 220 points per second covers about 3.67 points, so the ball has to stop
        // between 76.33 and 80 points from the centre, within one step of the edge.
        EXPECT_GT(farthest, 80.0f - 220.0f * kFrame);
        EXPECT_NEAR(device.velocity().x, 0.0f, 1e-4f);
    }
}

TEST(PlayerControllerTest, TapsAndReleasesNearTheBallLaunchNothing) {
    struct Case {
        const char* name;
        engine::Point to;
        int framesBeforeRelease;
    };
    // What counts is the gap between finger and ball at the release, not the length of the drag.
    // The last case drags 40 points but lets the ball catch up for 30 frames first; the third
    // releases 14 points away with no frame in between. The launch test, with a gap of 50, does
    // launch.
    const Case cases[] = {
        {"a tap", kCentre, 0},
        {"a drag of 4 points", {164.0f, 240.0f}, 0},
        {"released 14 points from the ball", {160.0f, 254.0f}, 0},
        {"released where the ball has followed", {200.0f, 240.0f}, 30},
    };
    for (const ScreenSize& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(screen) + " " + c.name);
            Device device(screen.width, screen.height);
            device.began(kCentre);
            device.moved(c.to);
            device.frames(c.framesBeforeRelease);
            device.ended(c.to);
            EXPECT_NE(device._player->_controller->_phase, cTumboPlayerController::kLaunched);
            // Taken after the release, so that movement made while following is left out and only
            // drift afterwards counts.
            const engine::Point before = device.ballAt();
            device.frames(10);
            EXPECT_LT(distance(device.ballAt(), before), 1e-3f);
        }
    }
}

TEST(PlayerControllerTest, ReleaseLaunchesTowardsTheFingerAtTheFrameTimeSpeed) {
    struct Case {
        float frameTime;
        float pointsPerFrame;
    };
    // The expected speed is 140 * 0.5 times the frame time, with that time capped at 1/30 s. A
    // frame of 1/30 s gives about 2.33 points, and one of 1/20 s gives the same 2.33 instead of
    // 3.5.
    const Case cases[] = {
        {1.0f / 60.0f, 140.0f * 0.5f / 60.0f},  // about 1.17
        {1.0f / 30.0f, 140.0f * 0.5f / 30.0f},
        {1.0f / 20.0f, 140.0f * 0.5f / 30.0f},  // a slow frame counts as 1/30 s
    };
    for (const ScreenSize& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(screen) + " dt " + std::to_string(c.frameTime));
            Device device(screen.width, screen.height);
            frw::time::manager::_dtime = c.frameTime;
            device.began(kCentre);
            // No frame runs before the release, so the ball is still at (160, 240) and the
            // direction is (30, 40): a gap of 50 points and an x to y ratio of 0.75.
            device.moved({190.0f, 280.0f});
            device.ended({0.0f, 0.0f});  // the release's own place is not read
            EXPECT_EQ(device._player->_controller->_phase, cTumboPlayerController::kLaunched);
            const engine::Point v = device.velocity();
            EXPECT_NEAR(std::hypot(v.x, v.y), c.pointsPerFrame, 1e-3f);
            EXPECT_NEAR(v.x / v.y, 30.0f / 40.0f, 1e-3f);
            const engine::Point before = device.ballAt();
            device.frame(c.frameTime);
            EXPECT_NEAR(distance(device.ballAt(), before), c.pointsPerFrame, 0.01f);
        }
    }
}

TEST(PlayerControllerTest, TouchesAreIgnoredWhilePausedDisabledOrWithoutABall) {
    struct Case {
        const char* name;
        bool pause, disableball, enabled, ball, moves;
    };
    // Pausing blocks touches only while disableball is false; with both flags set the drag works
    // as in play.
    const Case cases[] = {
        {"playing", false, false, true, true, true},
        {"paused", true, false, true, true, false},
        {"paused with the balls held", true, true, true, true, true},
        {"disabled", false, false, false, true, false},
        {"no ball", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device device(640, 960);
        SceneGame::pause = c.pause;
        SceneGame::disableball = c.disableball;
        if (!c.enabled) device._player->disable();
        if (!c.ball) device._player->set(nullptr);
        device.began(kCentre);
        device.moved({200.0f, 240.0f});
        // The pause ends after the touches but before the frames, so the result shows whether the
        // touches were taken and not whether a paused player moves its ball.
        SceneGame::pause = false;
        device.frames(5);
        EXPECT_EQ(device.ballAt().x > 161.0f, c.moves);
    }
}

}  // namespace
