#include "SceneWalker.h"

#include "GameHarness.h"
#include "frw/core/director.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/CollisionBody.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"

#include <cmath>

namespace reliability {

namespace {

// Seconds left on a level's clock when the walker means to lose it.
constexpr float kShortClock = 2.0f;
// Points per physics step of a firm flick at 60 frames a second.
constexpr float kFlick = 1.2f;
// The twelve level buttons: three columns, four rows.
constexpr float kLevelColumns[] = {70.0f, 157.0f, 245.0f};
constexpr float kLevelRows[] = {120.0f, 205.0f, 290.0f, 377.0f};

SceneGame* runningGame() {
    frw::core::director* director = frw::core::director::getInstance();
    return director ? dynamic_cast<SceneGame*>(director->_scene) : nullptr;
}

}  // namespace

SceneWalker::SceneWalker(GameHarness& game, InLevel inLevel, uint32_t seed, float frameTime)
    : _game(game), _inLevel(inLevel), _frameTime(frameTime), _random(seed ? seed : 1u) {}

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
        _visited.insert(scene);
        ++_visits[scene];
        _counted = false;
    }
    const unsigned long t = _inScene;
    if (scene == "SceneMenu") inMenu();
    if ((scene == "SceneIntro" || scene == "SceneIntroSafe" || scene == "SceneTutorial" ||
         scene == "SceneTutorialSafe" || scene == "SceneEnd1" || scene == "SceneEnd2") &&
        t >= 40 && t % 40 == 0) {
        _game.tap(160.0f, 240.0f);
    }
    // Now and then, when aiming, the map's tutorial button first.
    if (scene == "SceneWorldMap" && t == 100 && _inLevel == InLevel::kAim && _visits[scene] % 3 == 2) {
        _game.tap(210.0f, 35.0f);
    }
    if (scene == "SceneWorldMap" && t >= 120 && t % 60 == 0) _game.tap(82.0f, 392.0f);
    if (scene == "SelectLevels" && t >= 90 && t % 60 == 0) {
        // Mostly the first level, which the aim clears; now and then another.
        const bool first = _inLevel == InLevel::kLoseOnTime || next() % 4 != 0;
        _game.tap(first ? kLevelColumns[0] : kLevelColumns[next() % 3], first ? kLevelRows[0] : kLevelRows[next() % 4]);
    }
    if (scene == "SceneGame") inGame();
    // Game over: restart now and then when aiming, else back to the menu.
    if (scene == "SceneGameOver" && t >= 240 && t % 60 == 0) {
        const bool restart = _inLevel == InLevel::kAim && next() % 2 == 0;
        _game.tap(restart ? 105.0f : 225.0f, 240.0f);
    }
    _game.frame(_frameTime);
    ++_inScene;
    ++_frames;
}

void SceneWalker::inMenu() {
    const unsigned long t = _inScene;
    // Now and then, when aiming, the intro again through the options.
    if (_inLevel == InLevel::kAim && _visits["SceneMenu"] % 3 == 2) {
        if (t == 90) _game.tap(81.0f, 356.0f);
        if (t == 150) _game.tap(60.0f, 385.0f);
        if (t < 240) return;
    }
    if (t >= 90 && t % 90 == 0) _game.tap(160.0f, 332.0f);
    // The review request's "no", and the options' back button should they be open.
    if (t >= 90 && t % 270 == 45) _game.tap(80.0f, 350.0f);
    if (t >= 90 && t % 270 == 135) _game.tap(24.0f, 311.0f);
}

void SceneWalker::inGame() {
    SceneGame* game = runningGame();
    if (!game || game->_state != SceneGame::kStatePlaying) {
        // The result screen: continue.
        if (game && game->_state == SceneGame::kStateResult && !_counted) {
            ++_won;
            _counted = true;
        }
        if (game && game->_state == SceneGame::kStateResult && _inScene % 90 == 0) _game.tap(160.0f, 240.0f);
        // Paused by a stray touch: resume.
        if (game && game->_state == SceneGame::kStatePaused && _inScene % 60 == 0) _game.tap(60.0f, 240.0f);
        return;
    }
    if (_inLevel == InLevel::kLoseOnTime) {
        if (game->_gui && game->_gui->_time > kShortClock) game->_gui->setTimer(kShortClock);
        return;
    }
    aim();
}

void SceneWalker::aim() {
    SceneGame* game = runningGame();
    cTumboBall* ball = game->_currentBall;
    if (!ball || !ball->isPlay() || !ball->getCollisionObject()) return;
    float vx = 0.0f;
    float vy = 0.0f;
    ball->getCollisionObject()->getLinearVelocity(vx, vy);
    if (vx != 0.0f || vy != 0.0f) return;
    // The board ball of its colour nearest the centre (the path to it is the
    // likeliest to be clear), else the nearest of any colour.
    cTumboBall* target = nullptr;
    float nearest = 0.0f;
    for (cTumboBall* other : game->_balls->getBalls()) {
        if (other == ball || !other->getNodeBoard()) continue;
        const engine::Point at = other->getNodeBoard()->_position;
        const bool match = other->getBallType() == ball->getBallType();
        const float d = std::hypot(at.x - 160.0f, at.y - 240.0f) - (match ? 1000.0f : 0.0f);
        if (!target || d < nearest) {
            target = other;
            nearest = d;
        }
    }
    if (!target) return;
    // Straight at it at the speed of a firm flick, as the controller would launch it.
    const engine::Point to = target->getNodeBoard()->_position;
    const float dx = to.x - 160.0f;
    const float dy = to.y - 240.0f;
    const float length = std::hypot(dx, dy);
    if (length <= 0.0f) return;
    ball->getCollisionObject()->setLinearVelocity(engine::Point(dx / length * kFlick, dy / length * kFlick));
}

}  // namespace reliability
