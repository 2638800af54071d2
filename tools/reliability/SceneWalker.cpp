#include "SceneWalker.h"

#include "GameHarness.h"
#include "frw/core/director.h"
#include "game/autoplay/BoardView.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneMenu.h"

#include <vector>

namespace reliability {

namespace {

// Seconds left on a level's clock when the walker means to lose it.
constexpr float kShortClock = 2.0f;
// The twelve level buttons: three columns, four rows.
constexpr float kLevelColumns[] = {70.0f, 157.0f, 245.0f};
constexpr float kLevelRows[] = {120.0f, 205.0f, 290.0f, 377.0f};
// Frames of play before the pause errand presses the button, and of the pause before the resume.
constexpr unsigned long kPlayBeforePause = 240;
constexpr unsigned long kPauseLength = 120;

template <class Scene>
Scene* running() {
    frw::core::director* director = frw::core::director::getInstance();
    return director ? dynamic_cast<Scene*>(director->_scene) : nullptr;
}

bool isStory(const std::string& scene) {
    return scene == "SceneIntro" || scene == "SceneIntroSafe" || scene == "SceneTutorial" ||
           scene == "SceneTutorialSafe" || scene == "SceneEnd1" || scene == "SceneEnd2";
}

}  // namespace

SceneWalker::SceneWalker(GameHarness& game, InLevel inLevel, uint32_t seed, float frameTime)
    : _game(game), _inLevel(inLevel), _frameTime(frameTime), _random(seed ? seed : 1u) {}

SceneWalker::~SceneWalker() = default;

uint32_t SceneWalker::next() {
    // xorshift32: enough for choosing buttons, and the same run every time.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return _random;
}

void SceneWalker::errandDone() {
    _errand = _queued.empty() ? Errand::kNone : _queued.front();
    if (!_queued.empty()) _queued.pop_front();
}

void SceneWalker::step() {
    const std::string scene = _game.sceneName();
    if (scene != _scene) {
        _scene = scene;
        _inScene = 0;
        _visited.insert(scene);
        _counted = false;
        _player.reset();
        _playing = 0;
        _paused = 0;
        if ((_errand == Errand::kIntro && scene == "SceneIntroSafe") ||
            (_errand == Errand::kTutorial && scene == "SceneTutorialSafe") ||
            (_errand == Errand::kLose && scene == "SceneGameOver") ||
            (_errand == Errand::kEndings && scene == "SceneEnd2")) {
            errandDone();
        }
    }
    const unsigned long t = _inScene;
    if (scene == "SceneMenu") inMenu();
    if (isStory(scene) && t >= 40 && t % 40 == 0) _game.tap(160.0f, 240.0f);
    if (scene == "SceneWorldMap") inMap();
    // The intro and the tutorial are behind: back towards the menu.
    const bool behind = _errand == Errand::kIntro || _errand == Errand::kTutorial;
    if (scene == "SelectLevels" && behind && t >= 90 && t % 60 == 0) {
        _game.tap(280.0f, 35.0f);
    } else if (scene == "SelectLevels" && t >= 90 && t % 60 == 0) {
        // Mostly the first level, the one a nearly finished record lacks; now and then another.
        const bool first = _inLevel == InLevel::kLoseOnTime || _errand == Errand::kLose ||
                           _errand == Errand::kEndings || next() % 4 != 0;
        _game.tap(first ? kLevelColumns[0] : kLevelColumns[next() % 3], first ? kLevelRows[0] : kLevelRows[next() % 4]);
    }
    if (scene == "SceneGame") inGame();
    // Game over: restart now and then when playing, else back to the menu.
    if (scene == "SceneGameOver" && t >= 240 && t % 60 == 0) {
        const bool restart = _inLevel == InLevel::kPlay && idle() && next() % 2 == 0;
        _game.tap(restart ? 105.0f : 225.0f, 240.0f);
    }
    _game.frame(_frameTime);
    ++_inScene;
    ++_frames;
}

void SceneWalker::inMenu() {
    const unsigned long t = _inScene;
    // The intro replay is offered in the options once the intro has been seen.
    const SceneMenu* menu = running<SceneMenu>();
    if (_errand == Errand::kIntro && menu && menu->_introButton) {
        if (t < 90 || t % 60 != 0) return;
        if (menu->_requestReview) {
            _game.tap(80.0f, 350.0f);  // the review request's "no"
        } else if (!menu->_optionsShown) {
            _game.tap(81.0f, 356.0f);  // options
        } else {
            _game.tap(60.0f, 385.0f);  // the intro
        }
        return;
    }
    if (t >= 90 && t % 90 == 0) _game.tap(160.0f, 332.0f);
    // The review request's "no", and the options' back button should they be open.
    if (t >= 90 && t % 270 == 45) _game.tap(80.0f, 350.0f);
    if (t >= 90 && t % 270 == 135) _game.tap(24.0f, 311.0f);
}

void SceneWalker::inMap() {
    const unsigned long t = _inScene;
    if (t < 100) return;
    // Any tap moves the characters' speech on; the buttons answer once the map is open.
    if (_errand == Errand::kTutorial || _errand == Errand::kIntro) {
        if (t % 60 == 0) _game.tap(_errand == Errand::kTutorial ? 210.0f : 280.0f, 35.0f);
        return;
    }
    if (t >= 120 && t % 60 == 0) _game.tap(82.0f, 392.0f);
}

void SceneWalker::inGame() {
    SceneGame* game = running<SceneGame>();
    if (!game) return;
    if (game->_state == SceneGame::kStateResult) {
        _screens.insert("result");
        if (!_counted) {
            ++_won;
            _counted = true;
        }
        if (_inScene % 90 == 0 && game->_continueButton) {
            const engine::Point at = game->_continueButton->position();
            _game.tap(at.x, at.y);
        }
        return;
    }
    if (game->_state == SceneGame::kStatePaused) {
        _screens.insert("pause");
        // Resume, whether the errand or a stray touch paused it.
        if (++_paused % kPauseLength == 0) {
            _game.tap(60.0f, 240.0f);
            if (_errand == Errand::kPause) errandDone();
        }
        return;
    }
    if (game->_state != SceneGame::kStatePlaying) return;
    if (_inLevel == InLevel::kLoseOnTime || _errand == Errand::kLose) {
        if (game->_gui && game->_gui->_time > kShortClock) game->_gui->setTimer(kShortClock);
        return;
    }
    if (_errand == Errand::kPause && ++_playing % kPlayBeforePause == 0) {
        _game.tap(160.0f, 20.0f);
        return;
    }
    play();
}

void SceneWalker::play() {
    if (!_player) {
        autoplay::Skill skill;
        skill.thinkSeconds = 0.5f;
        skill.seed = next();
        _player = std::make_unique<autoplay::AutoPlayer>(skill);
    }
    const std::vector<autoplay::Touch> touches = _player->frame(autoplay::readBoard(*running<SceneGame>()), _frameTime);
    for (const autoplay::Touch& touch : touches) {
        if (touch.phase == autoplay::Touch::Phase::Down) _game.down(touch.at.x, touch.at.y);
        if (touch.phase == autoplay::Touch::Phase::Move) _game.move(touch.at.x, touch.at.y);
        if (touch.phase == autoplay::Touch::Phase::Up) _game.up(touch.at.x, touch.at.y);
    }
}

}  // namespace reliability
