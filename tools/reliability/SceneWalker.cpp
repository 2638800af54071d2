#include "SceneWalker.h"

#include "GameHarness.h"
#include "frw/core/director.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"

#include <cmath>

namespace reliability {

namespace {

// Seconds left on a level's clock when the walker means to lose it.
constexpr float kShortClock = 2.0f;
// The twelve level buttons: three columns, four rows.
constexpr float kLevelColumns[] = {70.0f, 157.0f, 245.0f};
constexpr float kLevelRows[] = {120.0f, 205.0f, 290.0f, 377.0f};

SceneGame* runningGame() {
    frw::core::director* director = frw::core::director::getInstance();
    return director ? dynamic_cast<SceneGame*>(director->_scene) : nullptr;
}

}  // namespace

SceneWalker::SceneWalker(GameHarness& game, InLevel inLevel, uint32_t seed)
    : _game(game), _inLevel(inLevel), _random(seed ? seed : 1u) {}

uint32_t SceneWalker::next() {
    // xorshift32: enough for choosing buttons, and the same run every time.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return _random;
}

void SceneWalker::step() {
    const std::string scene = _game.sceneName();
    if (scene != _scene) {
        _scene = scene;
        _inScene = 0;
        _flick = -1;
        _visited.insert(scene);
    }
    const unsigned long t = _inScene;
    if (scene == "SceneMenu" && t >= 90 && t % 90 == 0) _game.tap(160.0f, 332.0f);
    if ((scene == "SceneIntro" || scene == "SceneIntroSafe" || scene == "SceneTutorial" ||
         scene == "SceneTutorialSafe" || scene == "SceneEnd1" || scene == "SceneEnd2") &&
        t >= 40 && t % 40 == 0) {
        _game.tap(160.0f, 240.0f);
    }
    if (scene == "SceneWorldMap" && t >= 120 && t % 60 == 0) _game.tap(82.0f, 392.0f);
    if (scene == "SelectLevels" && t >= 90 && t % 60 == 0) {
        const bool first = _inLevel == InLevel::kLoseOnTime;
        _game.tap(first ? kLevelColumns[0] : kLevelColumns[next() % 3], first ? kLevelRows[0] : kLevelRows[next() % 4]);
    }
    if (scene == "SceneGame") inGame();
    // Game over: restart now and then when aiming, else back to the menu.
    if (scene == "SceneGameOver" && t >= 240 && t % 60 == 0) {
        const bool restart = _inLevel == InLevel::kAim && next() % 2 == 0;
        _game.tap(restart ? 105.0f : 225.0f, 240.0f);
    }
    _game.frame();
    ++_inScene;
    ++_frames;
}

void SceneWalker::inGame() {
    SceneGame* game = runningGame();
    if (!game || game->_state != SceneGame::kStatePlaying) {
        // The result screen: continue.
        if (game && game->_state == SceneGame::kStateResult && _inScene % 90 == 0) _game.tap(160.0f, 240.0f);
        return;
    }
    if (_inLevel == InLevel::kLoseOnTime) {
        if (game->_gui && game->_gui->_time > kShortClock) game->_gui->setTimer(kShortClock);
        return;
    }
    aim();
}

void SceneWalker::aim() {
    if (_flick >= 0) {
        // A drag of five frames from the centre circle towards the target.
        ++_flick;
        const float s = static_cast<float>(_flick) / 5.0f;
        if (_flick < 5) {
            _game.move(160.0f + _flickX * s, 240.0f + _flickY * s);
        } else {
            _game.up(160.0f + _flickX, 240.0f + _flickY);
            _flick = -1;
        }
        return;
    }
    SceneGame* game = runningGame();
    cTumboBall* ball = game->_currentBall;
    if (!ball || !ball->isPlay() || _inScene % 30 != 0) return;
    cTumboBall* target = nullptr;
    for (cTumboBall* other : game->_balls->getBalls()) {
        if (other == ball || !other->getNodeBoard()) continue;
        if (!target || other->getBallType() == ball->getBallType()) target = other;
        if (other->getBallType() == ball->getBallType() && next() % 3 == 0) break;
    }
    if (!target) return;
    const engine::Point to = target->getNodeBoard()->_position;
    const float dx = to.x - 160.0f;
    const float dy = to.y - 240.0f;
    const float length = std::hypot(dx, dy);
    if (length <= 0.0f) return;
    _flickX = dx / length * 40.0f;
    _flickY = dy / length * 40.0f;
    _game.down(160.0f, 240.0f);
    _flick = 0;
}

}  // namespace reliability
