#pragma once

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "frw/math/random.h"
#include "frw/snd/manager.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SceneRegistry.h"
#include "game/scenes/SceneGame.h"
#include "host/runner/HeadlessRunner.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace scenetest {

constexpr int kFramesPerSecond = 60;

// The whole game run headless in a 320 x 480 window (the "iphone" art, one
// window pixel per layout unit) over the committed package, with a fresh
// writable directory: MyDirector builds every service as it does at start,
// and enter() goes straight to one scene. Frames last 1/60 s.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        _oldRoot = files->getPackageRoot();
        _oldResources = files->getResourceDirectory();
        _oldWritable = files->getWritablePath();
        _writable = testsupport::makeTempDir("fizzle-scene-");
        files->setWritablePath(_writable);
        files->setPackageRoot(testsupport::packageDir());
        frw::math::random::_state = 0x1F123BB5;
        quietSounds();
        _runner = std::make_unique<host::HeadlessRunner>(320, 480);
        ASSERT_TRUE(_runner->isReady());
    }

    void TearDown() override {
        engine::Director::reset();
        frw::core::director::destroy(nullptr);
        SceneGame::pause = false;
        SceneGame::disableball = false;
        quietSounds();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        _runner.reset();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(_oldRoot);
        files->setResourceDirectory(_oldResources);
        files->setWritablePath(_oldWritable);
        std::error_code ignored;
        std::filesystem::remove_all(_writable, ignored);
    }

    // Builds the game's director over `registry`; files the test wants
    // to find at start (a saved record, markers) go into writable() before.
    void start(const frw::core::SceneDefinition* registry = kSceneRegistry) {
        frw::core::director::create(new MyDirector("MY DIRECTORY", registry));
    }

    // Switches to the scene registered as `name` without a transition and
    // runs the frames until it is current and has entered.
    void enter(const char* name) {
        if (!director()) start();
        director()->setNextScene(name, frw::core::director::kTransitionNone, 0.0f);
        for (int f = 0; f < 10 && !(director()->_sceneName == name && director()->_state == 2); ++f) frame();
        frame();
        ASSERT_EQ(director()->_sceneName, name);
    }

    void frame() { _runner->getLoop().runFrame(); }
    void frames(int count) {
        for (int f = 0; f < count; ++f) frame();
    }
    // Runs frames until `done` holds, at most `limit` of them; the frames run.
    template <typename Condition>
    int runUntil(Condition done, int limit = 60 * kFramesPerSecond) {
        int f = 0;
        while (f < limit && !done()) {
            frame();
            ++f;
        }
        return f;
    }

    // A touch at a layout point, down and up in the same frame gap.
    void tap(float x, float y) {
        _runner->getLoop().touchDown(0, {x, y});
        _runner->getLoop().touchUp(0, {x, y});
    }
    void touchDown(float x, float y) { _runner->getLoop().touchDown(0, {x, y}); }
    void touchMove(float x, float y) { _runner->getLoop().touchMove(0, {x, y}); }
    void touchUp(float x, float y) { _runner->getLoop().touchUp(0, {x, y}); }

    static frw::core::director* director() { return frw::core::director::getInstance(); }
    static GameData* data() { return MyDirector::getGameData(); }
    template <typename Scene>
    static Scene* current() {
        return director() ? dynamic_cast<Scene*>(director()->_scene) : nullptr;
    }
    // The scene asked for next, or "" when none is pending.
    static std::string nextScene() { return director() ? director()->_nextSceneName : std::string(); }

    // The writable directory, ending with "/".
    const std::string& writable() const { return _writable; }
    bool writableFileExists(const std::string& name) const { return std::filesystem::exists(_writable + name); }
    host::HeadlessRunner& runner() { return *_runner; }

private:
    // The sound manager outlives a director: each test gets a new one, so
    // that none is muted, suspended or playing from the test before.
    static void quietSounds() { frw::snd::manager::destroy(); }

    std::unique_ptr<host::HeadlessRunner> _runner;
    std::string _writable;
    std::string _oldRoot;
    std::string _oldResources;
    std::string _oldWritable;
};

}  // namespace scenetest
