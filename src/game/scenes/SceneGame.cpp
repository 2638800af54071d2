#include "game/scenes/SceneGame.h"

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/math/random.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SoundTable.h"
#include "game/scenes/ChangeLevel.h"
#include "game/scenes/GameButtonPause.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/GameGuiPopupCompleted.h"
#include "game/scenes/GameGuiPopupReady.h"
#include "game/scenes/PauseButtons.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/ScenePause.h"
#include "game/world/BallTypes.h"
#include "game/world/BonusEffect.h"
#include "game/world/CollisionManager.h"
#include "game/world/ContactFilter.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboPlayer.h"
#include "game/world/cTumboWall.h"

bool SceneGame::pause = false;
bool SceneGame::disableball = false;

namespace {

using frw::res::overlaybase;

constexpr float kReadyDelay = 0.5f;
constexpr float kExtraSeconds = 5.0f;
// The shades darken the play field to half black at most.
constexpr float kShadeDepth = 0.5f;

template <typename T>
void destroy(T*& object) {
    delete object;
    object = nullptr;
}

}  // namespace

frw::message::manager* SceneGame::bus() { return frw::message::manager::getInstance(); }

frw::snd::manager* SceneGame::sounds() { return frw::snd::manager::getInstance(); }

uint8_t SceneGame::shadeOpacity(float progress) {
    return static_cast<uint8_t>(static_cast<int>(progress * kShadeDepth * 255.0f));
}

SceneGame::SceneGame(const char* name)
    : frw::core::scene(name),
      _running(false),
      _state(kStateLoad),
      _background(nullptr),
      _level(nullptr),
      _area(-1),
      _levelIndex(-1),
      _backgroundLayer(nullptr),
      _spriteLayer(nullptr),
      _items(nullptr),
      _guiLayer(nullptr),
      _pauseShadeLayer(nullptr),
      _changeLevelLayer(nullptr),
      _resultShadeLayer(nullptr),
      _pauseMenu(nullptr),
      _guiMenu(nullptr),
      _pauseShade(nullptr),
      _balls(nullptr),
      _player(nullptr),
      _currentBall(nullptr),
      _nextBall(nullptr),
      _bonusEffect(nullptr),
      _wallA(nullptr),
      _wallB(nullptr),
      _wallC(nullptr),
      _wallD(nullptr),
      _gui(nullptr),
      _changeLevel(nullptr),
      _pauseScreen(nullptr),
      _popup(nullptr),
      _postButton(nullptr),
      _continueButton(nullptr),
      _quitButton(nullptr),
      _resultMenu(nullptr),
      _resultShade(nullptr),
      _readyDelay(0.0f) {
    pause = false;
    disableball = false;
    if (CollisionManager* world = CollisionManager::getSingleton())
        world->SetContactFilter(ContactFilter::getInstance());
}

frw::core::scene* SceneGame::createit_() { return new SceneGame("SceneGame"); }

void SceneGame::transitionFinish() {
    _player = new cTumboPlayer();
    Achievements::moveInto(this);
    const float r = frw::math::random::Float();
    sounds()->play(r < 0.3f ? kSoundGameMusic1 : r < 0.6f ? kSoundGameMusic2 : kSoundGameMusic3);
    _running = true;
}

void SceneGame::update(float dt) {
    if (!_running) return;
    // The items atlas lies in the sprite layer, which updates it.
    for (frw::res::manager* layer : {_backgroundLayer, _changeLevelLayer, _spriteLayer, _guiLayer}) layer->update(dt);
    for (frw::res::gui::menu* menu : {_guiMenu, _pauseMenu, static_cast<frw::res::gui::menu*>(_resultMenu)}) {
        menu->update(dt);
    }

    const float shown = _pauseScreen->_progress;
    _pauseShade->setOpacity(shadeOpacity(shown));
    _pauseShade->visible(shown != 0.0f);

    _balls->updateBalls(dt);
    _gui->setPoint(_player->getPoints());
    _changeLevel->update(dt);

    bool updatePopup = true;
    step(dt, updatePopup);
    if (updatePopup && _popup) _popup->update(dt);
    _points.update(dt);
    _pauseScreen->update(dt);
}

void SceneGame::step(float dt, bool& updatePopup) {
    switch (_state) {
        case kStateLoad:
            buildLevel();
            break;
        case kStateLevelUnreadable:
            if (!_popup->isDone()) break;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SelectLevels", frw::core::director::kTransitionSlideInL,
                                                             1.0f);
            _state = kStateFinished;
            break;
        case kStateBuilt:
            openLevel();
            break;
        case kStateCurtain:
            if (_changeLevel->isDone()) {
                _balls->startIntro();
                _state = kStateEntrance;
                _readyDelay = kReadyDelay;
            }
            break;
        case kStateEntrance:
            if (_balls->isIntro()) break;
            _readyDelay -= dt;
            if (_readyDelay > 0.0f) break;
            showPopup(new GameGuiPopupReady(_guiLayer));
            _state = kStateReady;
            break;
        case kStateReady:
            _popup->update(dt);
            if (_popup->isDone()) {
                destroy(_popup);
                _state = kStateFirstBall;
                updatePopup = false;
            }
            break;
        case kStateFirstBall:
            enableWalls();
            if (!_currentBall) {
                bus()->sendMessage(kChannel, kMessageNextBall, nullptr);
                _state = kStateWaitBall;
            }
            break;
        case kStatePlaying:
            play(dt);
            break;
        case kStateResuming:
            _state = kStatePlaying;
            _gui->_pauseButton->enable();
            pause = false;
            break;
        case kStateCompleted:
            if (_popup->isDone()) bus()->sendMessage(kChannel, kMessageLevelEnd, nullptr);
            break;
        case kStateTimeOver:
            _balls->update(dt);
            if (_popup->isDone()) _state = kStateGameOver;
            break;
        case kStateGameOver:
            _balls->update(dt);
            if (_balls->isGameOver()) _state = kStateToGameOver;
            break;
        case kStateToGameOver:
            _state = kStateFinished;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SceneGameOver", frw::core::director::kTransitionFadeBlack,
                                                             0.5f);
            break;
        case kStateRestart:
            _state = kStateFinished;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SceneGame", frw::core::director::kTransitionFadeBlack,
                                                             0.5f);
            break;
        case kStateResultOpening:
            openResult();
            break;
        case kStateResult:
            fadeInResult(dt);
            break;
        case kStateToLevels:
            leaveToLevels();
            break;
        case kStateToMenu:
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SceneMenu", frw::core::director::kTransitionFadeBlack,
                                                             1.0f);
            _state = kStateFinished;
            break;
        default:
            break;
    }
}

void SceneGame::play(float dt) {
    if (!_currentBall) {
        bus()->sendMessage(kChannel, kMessageLevelEnd, nullptr);
        return;
    }
    _balls->update(dt);
    _player->update(dt);
    if (_balls->isLevelEnd() && !_popup) {
        stopGameSounds();
        showPopup(new GameGuiPopupCompleted(_guiLayer));
        _state = kStateCompleted;
        disableball = true;
        return;
    }
    if (_gui->updateGui(dt) == 0) {
        stopMusic();
        _state = kStateTimeOver;
        endPlay();
        showPopup(new GameGuiPopupTimeOver(_guiLayer));
        disableball = true;
    } else if (_balls->isFailed()) {
        stopMusic();
        _state = kStateGameOver;
        endPlay();
    }
}

// The level is lost: the balls run their game-over sequence, nothing more is played.
void SceneGame::endPlay() {
    _balls->gameover();
    _currentBall = nullptr;
    _nextBall = nullptr;
    _player->set(nullptr);
    disableWalls();
}

void SceneGame::showPopup(GameGuiPopup* popup) {
    _popup = popup;
    _popup->show();
}

void SceneGame::finalize() {
    dropPart(_resultShade);
    for (frw::res::gui::button* button :
         {static_cast<frw::res::gui::button*>(_postButton), static_cast<frw::res::gui::button*>(_continueButton),
          static_cast<frw::res::gui::button*>(_quitButton)}) {
        if (!button) continue;
        button->pop();
        button->release();
    }
    _postButton = nullptr;
    _continueButton = nullptr;
    _quitButton = nullptr;
    if (_resultMenu) {
        pop(_resultMenu);
        _resultMenu->release();
        _resultMenu = nullptr;
    }
    Achievements::leaveScene(this);
    destroy(_balls);
    destroy(_changeLevel);
    destroy(_bonusEffect);
    destroy(_popup);
    destroy(_pauseScreen);
    *frw::callback::manager::PauseOn() -= this;
    *frw::callback::manager::iADShowed() -= this;
    destroy(_gui);
    dropPart(_background);
    dropPart(_pauseShade);
    destroy(_player);
    for (cTumboWall** wall : {&_wallA, &_wallB, &_wallC, &_wallD}) {
        if (!*wall) continue;
        (*wall)->release();
        *wall = nullptr;
    }
    dropPart(_items);
    for (frw::res::manager** layer :
         {&_backgroundLayer, &_spriteLayer, &_guiLayer, &_pauseShadeLayer, &_changeLevelLayer, &_resultShadeLayer}) {
        dropPart(*layer);
    }
    releaseMenu(_guiMenu);
    releaseMenu(_pauseMenu);
    _currentBall = nullptr;
    _nextBall = nullptr;
    disableball = false;
    pause = false;
}

void SceneGame::releaseMenu(frw::res::gui::menu*& menu) {
    if (!menu) return;
    pop(menu);
    menu->release();
    menu = nullptr;
}

void SceneGame::onMessage(unsigned id, frw::message::parameters* p) {
    switch (id) {
        case kMessageNextBall:
            nextBall(p);
            break;
        case kMessageBallUsedUp:
            useUpBall();
            break;
        case kMessagePoints: {
            if (p->_ints.empty() || p->_floats.size() < 2) break;
            const int value = p->_ints.front();
            const float scale = value == 200 ? 1.1f : value == 300 ? 1.2f : 1.0f;
            _points.add(_guiLayer, value, p->_floats[0], p->_floats[1], overlaybase::kPriorityHigh, scale);
            break;
        }
        case kMessageLevelEnd:
            levelEnd();
            break;
        case kMessagePause:
            pauseLevel();
            break;
        case kPauseMessageExit:
        case kPauseMessageBack:
        case kPauseMessageResume:
        case kPauseMessageConfirm:
        case kPauseMessageRestart:
            answerPauseButton(id);
            break;
        case kMessageContinue:
            _state = kStateToLevels;
            break;
        case kMessagePost:
            postResult();
            break;
        case kMessageQuit:
            _state = kStateToMenu;
            break;
        case kMessageExtraTime: {
            _gui->addTimer(kExtraSeconds);
            if (!_gui->_timerLabel) break;
            const engine::Point at = _gui->_timerLabel->position();
            _points.add(_guiLayer, static_cast<int>(kExtraSeconds), at.x, at.y, overlaybase::kPriorityHigh, 1.0f);
            break;
        }
        default:
            break;
    }
}

void SceneGame::nextBall(frw::message::parameters* p) {
    // Once the level has ended (from its completed or time-over pop-up on), a
    // ball reporting in must not bring play back on an empty clock.
    if (_state >= kStateCompleted) return;
    // A message queued before the game was paused hands its ball over, but
    // play (and the clock) waits for the resume.
    if (_state != kStatePaused) _state = kStatePlaying;
    if (_nextBall) {
        _player->set(_nextBall);
        _currentBall = _nextBall;
        _currentBall->setExit();
        _nextBall = nullptr;
        return;
    }
    const bool asNext = !p->_ints.empty();
    cTumboBall* held = _player->getCurrentBall();
    if (!asNext && held && !held->isDead() && !held->isPlaced()) return;
    cTumboBall* drawn = _balls->addRandomBall();
    if (!drawn) {
        bus()->sendMessage(kChannel, kMessageLevelEnd, nullptr);
        return;
    }
    if (asNext) {
        drawn->setNext();
        _nextBall = drawn;
    } else {
        _player->set(drawn);
        _currentBall = drawn;
    }
}

void SceneGame::useUpBall() {
    if (!_currentBall || _currentBall->getBallType() == kBallSpecial) return;
    delete _bonusEffect;
    _bonusEffect = new BonusEffect(_guiLayer);
    _bonusEffect->create(kBallLeafEffect, 1.0f);
    _bonusEffect->setPriority(static_cast<float>(_currentBall->priority() + 1));
    _bonusEffect->run();
    _currentBall->setVisible(false);
    _currentBall = nullptr;
    _player->set(nullptr);
    bus()->sendMessage(kChannel, kMessageNextBall, nullptr);
}

void SceneGame::stopMusic() {
    for (unsigned id : {kSoundGameMusic1, kSoundGameMusic2, kSoundGameMusic3}) sounds()->stop(id);
}

void SceneGame::stopGameSounds() {
    sounds()->stop(kSoundTimerWarning);
    stopMusic();
}
