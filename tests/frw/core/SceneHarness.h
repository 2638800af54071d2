#pragma once

// Test scenes that log their life, and a fixture that runs the framework
// director over the real engine director with a fixed frame time.

#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "frw/message/manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

// Everything the logged scenes did, in order, as "<name>:<event>".
inline std::vector<std::string>& lifeLog() {
    static std::vector<std::string> log;
    return log;
}

// The events of one scene, without its name, consecutive updates merged into one.
inline std::vector<std::string> lifeOf(const std::string& name) {
    std::vector<std::string> events;
    const std::string prefix = name + ":";
    for (const std::string& entry : lifeLog()) {
        if (entry.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string event = entry.substr(prefix.size());
        if (event == "update" && !events.empty() && events.back() == "update") continue;
        events.push_back(event);
    }
    return events;
}

// A scene that logs its life; it fills the window with a colour and puts a
// white marker in its lower-left quarter, so that drawn frames show where it is.
class LoggedScene : public frw::core::scene {
public:
    LoggedScene(const char* name, engine::Color4B color) : frw::core::scene(name), _color(color) {
        lifeLog().push_back(_name + ":construct");
    }
    ~LoggedScene() override { lifeLog().push_back(_name + ":destroy"); }

    void initialize() override {
        lifeLog().push_back(_name + ":initialize");
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        push(engine::LayerColor::create(_color));
        engine::LayerColor* marker =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), win.width * 0.2f, win.height * 0.25f);
        marker->setPosition(win.width * 0.1f, win.height * 0.1f);
        push(marker, 1);
    }
    void finalize() override {
        frw::core::director* d = frw::core::director::getInstance();
        lifeLog().push_back(_name + ":finalize->" + (d ? d->_sceneName : std::string("?")));
        removeAllChildren();
    }
    void transitionStart() override { lifeLog().push_back(_name + ":transitionStart"); }
    void transitionFinish() override { lifeLog().push_back(_name + ":transitionFinish"); }
    void update(float) override { lifeLog().push_back(_name + ":update"); }

private:
    engine::Color4B _color;
};

inline frw::core::scene* createRed() { return new LoggedScene("Red", engine::Color4B(255, 0, 0, 255)); }
inline frw::core::scene* createBlue() { return new LoggedScene("Blue", engine::Color4B(0, 0, 255, 255)); }
inline frw::core::scene* createGreen() { return new LoggedScene("Green", engine::Color4B(0, 255, 0, 255)); }

// "Red", "Blue" and "Green", and "Missing", whose scene is not built.
inline const frw::core::SceneDefinition kRegistry[] = {
    {"Red", createRed}, {"Blue", createBlue}, {"Missing", nullptr}, {"Green", createGreen}, {nullptr, nullptr},
};

constexpr float kFrame = 1.0f / 60.0f;

// The framework director with the game's delivery of the message bus in its frame.
class TestDirector : public frw::core::director {
public:
    TestDirector() : frw::core::director("TEST DIRECTOR", kRegistry) {}
    void onUpdate(float dt) override {
        ++_onUpdates;
        frw::message::manager::getInstance()->onUpdate(dt);
    }
    int _onUpdates = 0;
};

// A clean engine with a small window and a framework director over kRegistry.
class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance()->setWindowSize(48, 72);
        lifeLog().clear();
        frw::core::director::create(new TestDirector());
    }
    void TearDown() override {
        engine::Director::reset();
        frw::core::director::destroy(nullptr);
    }

    static TestDirector* director() { return static_cast<TestDirector*>(frw::core::director::getInstance()); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    // The name of the running framework scene; empty while none (or a transition) runs.
    static std::string runningName() {
        auto* current = dynamic_cast<frw::core::scene*>(running());
        return current ? current->_name : std::string();
    }
    // Runs frames until the named scene runs on its own, settled; false if it does not within maxFrames.
    static bool waitFor(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (runningName() == name && director()->_state == 2) return true;
            engine::Director::getInstance()->mainLoop(kFrame);
        }
        return false;
    }
    // Requests a switch and waits for it.
    static bool switchTo(const char* name, int transition, float duration) {
        director()->setNextScene(name, transition, duration);
        frames(1);
        return waitFor(name);
    }
};

}  // namespace scenetest
