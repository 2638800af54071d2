#pragma once

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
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
#include "game/scenes/BannerWatch.h"
#include "game/scenes/SceneGame.h"
#include "engine/platform/Application.h"
#include "host/runner/HeadlessRunner.h"
#include "host/runner/ScreenMapping.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

constexpr int kFramesPerSecond = 60;

// The transition and duration by which the game arrives at a scene on its
// main road (the map from level selection slides in from the left instead).
struct Arrival {
    frw::core::director::TransitionType transition;
    float seconds;
};
inline Arrival arrivalOf(const std::string& name) {
    using director = frw::core::director;
    if (name == "SelectLevels" || name == "SceneGame") return {director::kTransitionSlideInR, 1.0f};
    if (name == "SceneEnd2") return {director::kTransitionCrossFade, 1.0f};
    if (name == "SceneLoading") return {director::kTransitionNone, 1.0f};
    return {director::kTransitionFadeBlack, 1.0f};
}

// The whole game run headless in a 320 x 480 window (the "iphone" art, one
// window pixel per layout unit; a suite may choose another window and
// language in its constructor) over the committed package, with a fresh
// writable directory: MyDirector builds every service as it does at start,
// and enter() goes straight to one scene. Frames last 1/60 s. Touches are
// given at layout points and land where the game draws them.
//
// After switchAsTheGame() every switch runs as in the game: enter() arrives
// from a bare stand-in scene with the scene's real transition and duration,
// and settle() lets a switch a scene asked for run through its transition.
// The notifications then come in the game's order, the outgoing scene's
// finalize after the incoming scene's initialize.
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
        if (!_language.empty()) engine::Application::setCurrentLanguage(engine::Application::languageFromName(_language));
        _runner = std::make_unique<host::HeadlessRunner>(_windowWidth, _windowHeight);
        _mapping = std::make_unique<host::ScreenMapping>(_windowWidth, _windowHeight);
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
        if (!_language.empty()) engine::Application::followLocaleLanguage();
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
        _registry.clear();
        for (const frw::core::SceneDefinition* row = registry; row->name; ++row) _registry.push_back(*row);
        _registry.push_back({kStandIn, standIn});
        _registry.push_back({nullptr, nullptr});
        frw::core::director::create(new MyDirector("MY DIRECTORY", _registry.data()));
    }

    // From now on scenes are entered and left with the game's transitions.
    void switchAsTheGame() { _asTheGame = true; }

    // Switches to the scene registered as `name` and runs the frames until it
    // is current and has entered: at once, or as the game arrives there
    // (after switchAsTheGame()), until its transition has finished.
    void enter(const char* name) { enter(name, arrivalOf(name)); }
    void enter(const char* name, Arrival arrival) {
        if (!director()) start();
        if (!_asTheGame) {
            director()->setNextScene(name, frw::core::director::kTransitionNone, 0.0f);
            for (int f = 0; f < 10 && !(director()->_sceneName == name && director()->_state == 2); ++f) frame();
            frame();
            ASSERT_EQ(director()->_sceneName, name);
            return;
        }
        if (!director()->_scene) {
            director()->setNextScene(kStandIn, frw::core::director::kTransitionNone, 0.0f);
            frame();
        }
        director()->setNextScene(name, arrival.transition, arrival.seconds);
        settle();
        ASSERT_EQ(director()->_sceneName, name);
    }

    // Runs frames until no switch is pending or running: the director runs
    // its scene and the engine shows it, without a transition. The frames run.
    int settle(int limit = 10 * kFramesPerSecond) {
        return runUntil([] { return settled(); }, limit);
    }
    static bool settled() {
        frw::core::director* d = director();
        return d && d->_state == 2 && d->_nextSceneName.empty() &&
               engine::Director::getInstance()->getRunningScene() == d->_scene;
    }

    // One frame; the banner watch looks at it.
    void frame() {
        _runner->getLoop().runFrame();
        _banners.look();
        frw::core::scene* now = director() ? director()->_scene : nullptr;
        _sceneFrames = now == _sceneSeen ? _sceneFrames + 1 : 0;
        _sceneSeen = now;
    }
    // Frames run since the director switched to its current scene.
    int sceneFrames() const { return _sceneFrames; }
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
        touchDown(x, y);
        touchUp(x, y);
    }
    void touchDown(float x, float y) { _runner->getLoop().touchDown(0, onWindow(x, y)); }
    void touchMove(float x, float y) { _runner->getLoop().touchMove(0, onWindow(x, y)); }
    void touchUp(float x, float y) { _runner->getLoop().touchUp(0, onWindow(x, y)); }
    // A flick: down at one layout point, a move to another and up there, all before the next frame.
    void flick(const engine::Point& down, const engine::Point& up) {
        touchDown(down.x, down.y);
        touchMove(up.x, up.y);
        touchUp(up.x, up.y);
    }
    // A layout point in window pixels, where the game draws it.
    engine::Point onWindow(float x, float y) const { return _mapping->toWindow({x, y}); }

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
    // Every achievement notice of the frames run so far.
    const BannerWatch& banners() const { return _banners; }

    // Window size in pixels and language name ("en", "it", ...; empty keeps
    // the current one) for SetUp; a suite sets them in its constructor.
    int _windowWidth = 320;
    int _windowHeight = 480;
    std::string _language;

private:
    static constexpr const char* kStandIn = "FixtureStandIn";
    static frw::core::scene* standIn() { return new frw::core::scene(kStandIn); }

    // The sound manager outlives a director: each test gets a new one, so
    // that none is muted, suspended or playing from the test before.
    static void quietSounds() { frw::snd::manager::destroy(); }

    std::unique_ptr<host::HeadlessRunner> _runner;
    std::unique_ptr<host::ScreenMapping> _mapping;
    std::vector<frw::core::SceneDefinition> _registry;
    bool _asTheGame = false;
    BannerWatch _banners;
    const void* _sceneSeen = nullptr;
    int _sceneFrames = 0;
    std::string _writable;
    std::string _oldRoot;
    std::string _oldResources;
    std::string _oldWritable;
};

}  // namespace scenetest
