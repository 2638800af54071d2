#pragma once

#include "engine/node/Scene.h"

#include <string>
#include <vector>

namespace testsupport {

// A scene that writes "name:event" into a shared log for each enter, exit and
// cleanup notification and for its destruction.
class RecordingScene : public engine::Scene {
public:
    // A new autoreleased recording scene.
    static RecordingScene* create(std::vector<std::string>* log, const std::string& name) {
        RecordingScene* scene = new RecordingScene(log, name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~RecordingScene() override { note("destroyed"); }

    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }

private:
    RecordingScene(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    void note(const char* event) { _log->push_back(_name + ":" + event); }

    std::vector<std::string>* _log;
    std::string _name;
};

}  // namespace testsupport
