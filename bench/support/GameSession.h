#pragma once

// The whole game run in-process and headless for the benchmarks, from its
// first scene over the committed first-session script (logos, menu, intro,
// map, level selection, tutorial, level 1.1) with a fresh writable
// directory. After the script's last touch a simple player flicks the ball
// from the centre circle in a fixed turn of directions whenever the level
// waits for a shot, so that the level is played to its end (cleared, lost or
// out of time) the same way on every run.

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "frw/core/director.h"
#include "game/scenes/SceneGame.h"
#include "host/jni/NativeEntry.h"
#include "host/runner/HeadlessRunner.h"
#include "host/runner/ScreenMapping.h"
#include "host/runner/TouchScript.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchgame {

constexpr float kFrameTime = 1.0f / 60.0f;
// Frames of the committed first-session script (it ends just after the first burst of level 1.1).
constexpr unsigned long kFirstSessionFrames = 4400;

class GameSession {
public:
    GameSession(int width, int height) : _runner(width, height, kFrameTime), _mapping(width, height) {
        char dir[] = "/tmp/fizzle-bench-XXXXXX";
        if (mkdtemp(dir)) _writable = std::string(dir) + "/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(FIZZLE_BENCH_PACKAGE_DIR);
        files->setWritablePath(_writable);
        engine::Application::setCurrentLanguage(engine::Application::languageFromName("en"));
        _ready = _runner.isReady() && !_writable.empty() &&
                 _script.loadFile(std::string(FIZZLE_BENCH_SOURCE_DIR) + "/tests/fixtures/scripts/first-session.txt");
        if (!_ready) return;
        _runner.getLoop().setScript(&_script);
        Java_com_quillon_engine_EngineRenderer_nativeInit(nullptr, nullptr, width, height);
        _ready = frw::core::director::getInstance() != nullptr;
    }

    ~GameSession() {
        std::error_code ignored;
        if (!_writable.empty()) std::filesystem::remove_all(_writable, ignored);
    }

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the game could not start.
    bool ready() const { return _ready; }
    host::HeadlessRunner& runner() { return _runner; }
    unsigned long frame() { return _runner.getLoop().getFrame(); }

    // The running scene's registered name ("" before the first).
    static std::string sceneName() {
        frw::core::director* director = frw::core::director::getInstance();
        return director ? director->_sceneName : std::string();
    }
    // The level being played, or null outside the game scene.
    static SceneGame* level() {
        frw::core::director* director = frw::core::director::getInstance();
        return director ? dynamic_cast<SceneGame*>(director->_scene) : nullptr;
    }
    // True once the level has ended: cleared, lost or out of time.
    static bool levelOver() {
        const SceneGame* game = level();
        return game && game->_state >= SceneGame::kStateCompleted;
    }

    // Runs one frame, with the player's flick touches once the script is over.
    void step() {
        if (frame() > _script.getLastFrame()) flick();
        _runner.getLoop().runFrame();
    }
    // Runs frames until `done` holds or `limit` frames have run; the frames run.
    template <typename Done>
    unsigned long stepUntil(Done done, unsigned long limit) {
        unsigned long count = 0;
        while (count < limit && !done()) {
            step();
            ++count;
        }
        return count;
    }

private:
    // Frames between the press and the release of a flick, and the frames a
    // flick waits after the last before the next may start.
    static constexpr int kFlickFrames = 6;
    static constexpr int kFlickPause = 30;

    // A drag from the centre circle, one part a frame; directions turn by a
    // little more than a seventh of a circle from flick to flick.
    void flick() {
        const SceneGame* game = level();
        if (_flickFrame < 0) {
            if (!game || game->_state != SceneGame::kStatePlaying || _sinceFlick++ < kFlickPause) return;
            _flickFrame = 0;
            _angle += 0.93;
        }
        const double reach = 60.0 * _flickFrame / kFlickFrames;
        const host::LogicalPoint at{160.0 + reach * std::cos(_angle), 240.0 + reach * std::sin(_angle)};
        const engine::Point window = _mapping.toWindow(at);
        if (_flickFrame == 0) {
            _runner.getLoop().touchDown(0, window);
        } else if (_flickFrame < kFlickFrames) {
            _runner.getLoop().touchMove(0, window);
        } else {
            _runner.getLoop().touchUp(0, window);
            _flickFrame = -1;
            _sinceFlick = 0;
            return;
        }
        ++_flickFrame;
    }

    host::HeadlessRunner _runner;
    host::ScreenMapping _mapping;
    host::TouchScript _script;
    std::string _writable;
    bool _ready = false;
    int _flickFrame = -1;
    int _sinceFlick = 0;
    double _angle = 0.4;
};

}  // namespace benchgame
