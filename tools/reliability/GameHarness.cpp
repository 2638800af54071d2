#include "GameHarness.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "frw/core/director.h"
#include "game/MyDirector.h"
#include "game/SceneRegistry.h"
#include "host/runner/FrameLoop.h"

#include <filesystem>

namespace reliability {

namespace {

std::string absoluteFolder(const std::string& dir) {
    // Run from /work, "out/../data" becomes "/work/data/".
    std::string path = std::filesystem::absolute(dir).lexically_normal().string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

GameHarness::GameHarness(const std::string& package, const std::string& data, int width, int height)
    : _mapping(width, height) {
    std::filesystem::create_directories(data);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(absoluteFolder(package));
    files->setWritablePath(absoluteFolder(data));
    _runner = std::make_unique<host::HeadlessRunner>(width, height);
    // Without a surface no director is made, so callers must check isReady() before they run
    // frames.
    if (!_runner->isReady()) return;
    frw::core::director::create(new MyDirector("MY DIRECTORY", kSceneRegistry));
    frw::core::director::getInstance()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 0.0f);
}

GameHarness::~GameHarness() {
    if (frw::core::director::getInstance()) frw::core::director::destroy(nullptr);
    _runner.reset();
    // The engine outlives a game: the next one in this process starts from
    // an engine as fresh as a new process's, without the scenes, schedules
    // and pause the last one left.
    engine::Director::reset();
}

std::string GameHarness::sceneName() const {
    const frw::core::director* director = frw::core::director::getInstance();
    return director ? director->_sceneName : std::string();
}

void GameHarness::frame(float dt) { _runner->getLoop().runFrame(dt); }

// The loop takes window pixels, placed as touch scripts place them.
void GameHarness::down(float x, float y) { _runner->getLoop().touchDown(0, _mapping.toWindow({x, y})); }
void GameHarness::move(float x, float y) { _runner->getLoop().touchMove(0, _mapping.toWindow({x, y})); }
void GameHarness::up(float x, float y) { _runner->getLoop().touchUp(0, _mapping.toWindow({x, y})); }
void GameHarness::cancel(float x, float y) { _runner->getLoop().touchCancel(0, _mapping.toWindow({x, y})); }

}  // namespace reliability
