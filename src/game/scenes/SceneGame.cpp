/*
 * Runs one play of a level as a state machine, from building the board behind the curtain to the
 * result, the game over, a restart or the way out. initialize makes the parts, transitionFinish
 * makes the player and lets update work, and update then takes one step of _state per frame.
 * Messages on "GAMESCENE" end up in onMessage, which mostly changes _state or the balls and leaves
 * the rest to the next step. Stars are stored when the level ends, before the result is shown.
 * finalize takes everything apart again, the parts before the layers they lie in.
 */
#include "game/scenes/SceneGame.h"

#include "engine/texture/Texture2D.h"
#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/file/manager.h"
#include "frw/math/random.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/platform/platform.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/format.h"
#include "frw/text/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SocialPost.h"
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

#include <cstdio>

// Both flags are static and outlive a scene, so the constructor and finalize clear them; without
// that a new play would start with the values the last one left behind.
bool SceneGame::pause = false;
bool SceneGame::disableball = false;

namespace {

using frw::res::overlaybase;

// Listened to in initialize and also posted to from here, so the scene's own requests, such as the
// next ball, come back through onMessage.
constexpr const char* kChannel = "GAMESCENE";
// Its existence is the whole information: leaveToLevels writes a single byte, and finishSeen opens
// the file without reading it.
constexpr const char* kFinishFile = "finish";
constexpr int kFileBuffer = 16384;
constexpr unsigned kPostText = 7003;
// Seconds between the end of the balls' entrance and the ready pop-up.
constexpr float kReadyDelay = 0.5f;
// Added to the clock and, cut to a whole number, also shown as the floating figure 5, so a
// fraction here would be missing from the display.
constexpr float kExtraSeconds = 5.0f;
// The shades darken the play field to half black at most.
constexpr float kShadeDepth = 0.5f;
// The same value shadeOpacity gives for a progress of 1; update replaces it in each running frame.
constexpr uint8_t kPauseShadeOpacity = 127;
constexpr int kPauseShadePriority = 10000;
// The order in which the layers lie over each other.
constexpr int kSpriteLayerZ = 10;
constexpr int kGuiLayerZ = 30;
constexpr int kGuiMenuZ = 40;
// Above the gui menu at 40 and below the pause menu at 45, so the shade darkens the game's own
// buttons but not those of the pause.
constexpr int kPauseShadeLayerZ = 41;
constexpr int kPauseMenuZ = 45;
// The curtain lies over all layers of the play. The result shade at 101 darkens the curtain in
// turn, and the result buttons at 110 stay bright above both.
constexpr int kChangeLevelLayerZ = 100;
constexpr int kResultShadeLayerZ = 101;
constexpr int kResultMenuZ = 110;

frw::message::manager* bus() { return frw::message::manager::getInstance(); }
frw::snd::manager* sounds() { return frw::snd::manager::getInstance(); }

// Expects a progress from 0 to 1 and cuts the fraction off: 1 gives 127.5 and so 127, 0.5 gives
// 63. The step through int comes before the narrowing to 8 bits.
uint8_t shadeOpacity(float progress) { return static_cast<uint8_t>(static_cast<int>(progress * kShadeDepth * 255.0f)); }

frw::res::manager* newLayer(const char* name) { return new frw::res::manager(name, 0, 0, 0, 0); }

// The "finish" file exists: the ending has been shown.
bool finishSeen() {
    // A null stream is taken as "not written yet"; an opened one must be closed again before the
    // answer is returned.
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* seen = files->openRecord(kFinishFile);
    if (!seen) return false;
    files->close(seen);
    return true;
}

// Takes the pointer by reference so that the caller's member becomes null as well. Deleting null
// does nothing, so parts that were never made can be passed too.
template <typename T>
void destroy(T*& object) {
    delete object;
    object = nullptr;
}

}  // namespace

// Sets empty values only; the parts follow in initialize and the player in transitionFinish. Area
// and level start at -1, which loadLevel turns down.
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

// The layers come first because the balls, the gui, the curtain and the shades are handed them.
// Just the curtain, the result shade and the result menu enter the scene here; the other layers
// and menus are pushed by the load and built steps, once there is something to show.
void SceneGame::initialize() {
    _backgroundLayer = newLayer("BACKGROUND LAYER MANAGER");
    _spriteLayer = newLayer("SPRITE LAYER MANAGER");
    _items = new frw::res::managerBatch("game/items/textures_game_items0.png");
    _guiLayer = newLayer("GUI LAYER MANAGER");
    _pauseShadeLayer = newLayer("GUI LAYER QUAD PAUSE");
    _changeLevelLayer = newLayer("CHANGE LEVEL LAYER MANAGER");
    _resultShadeLayer = newLayer("CHANGE LEVEL LAYER MANAGER BLACK BACKGROUND");

    _guiMenu = new frw::res::gui::menu("MENU");
    _pauseMenu = new frw::res::gui::menu("LAYER MENU");
    _pauseMenu->visible(false);

    _balls = new cTumboBallsManager(_spriteLayer, _items);
    _bonusEffect = nullptr;

    GameData* data = MyDirector::getGameData();
    // These copies choose the level and label the result, while levelEnd reads and writes the
    // stars through the current level of GameData. The two must keep meaning the same level as
    // long as the scene lives.
    _area = data->getCurrentArea();
    _levelIndex = data->getCurrentLevel();

    bus()->registerListener(kChannel, this);
    *frw::callback::manager::PauseOn() += this;
    *frw::callback::manager::iADShowed() += this;

    _wallA = new cTumboWall();
    _wallA->create(kWallTop, nullptr, nullptr);
    _wallB = new cTumboWall();
    _wallB->create(kWallBottom, nullptr, nullptr);
    // The side walls are given the top and bottom ones, so those two have to exist before.
    _wallC = new cTumboWall();
    _wallC->create(kWallLeft, _wallA, _wallB);
    _wallD = new cTumboWall();
    _wallD->create(kWallRight, _wallA, _wallB);
    _nextBall = nullptr;
    enableWalls();

    _changeLevel = new ChangeLevel(_changeLevelLayer);
    _changeLevel->init(data);
    _background = nullptr;

    _gui = new GameGui(_guiMenu, _guiLayer, "GAMEGUI");
    _state = kStateLoad;

    _pauseScreen = new ScenePause(_pauseMenu);
    _popup = nullptr;

    _pauseShade = new frw::res::quad("QUAD PAUSE", engine::Color3B(0, 0, 0));
    _pauseShade->position(160.0f, 240.0f);
    _pauseShade->setOpacity(kPauseShadeOpacity);
    _pauseShade->_priority = kPauseShadePriority;
    _pauseShade->push(_pauseShadeLayer);
    _pauseShade->visible(false);

    push(_changeLevelLayer, kChangeLevelLayerZ);
    push(_resultShadeLayer, kResultShadeLayerZ);

    _postButton = new buttonPostOnFacebook();
    _continueButton = new buttonContinue();
    _quitButton = new buttonEsci();
    _resultMenu = new frw::res::gui::menuext("BUTTONS FACEBOOK AND CONTINUE", 0.0f);
    _postButton->position(60.0f, 240.0f);
    _continueButton->position(160.0f, 240.0f);
    _quitButton->position(260.0f, 240.0f);
    _resultMenu->push(_continueButton);
    _resultMenu->push(_postButton);
    _resultMenu->push(_quitButton);
    // The menu is in the scene from the start, so it is kept invisible and disabled until the
    // curtain has closed over the finished level.
    _resultMenu->alpha(0.0f);
    _resultMenu->disable();
    push(_resultMenu, kResultMenuZ);

    _resultShade = new frw::res::quad("BACKGROUND FACEBOOK EXIT PLAY", engine::Color3B(0, 0, 0));
    _resultShade->position(160.0f, 240.0f);
    _resultShade->setOpacity(0);
    _resultShade->_priority = static_cast<int>(overlaybase::kPriorityHigh);
    // A path from 0 to 1 lasting one second. It is only prepared here; the result opening step
    // starts it and the result step turns its value into the shade's opacity.
    _resultFade.clear();
    _resultFade.push(0.0f);
    _resultFade.push(1.0f);
    _resultFade._duration = 1.0f;
    _resultShade->push(_resultShadeLayer);

    _running = false;
}

// _running is set last because update uses _player without a null check; until then update returns
// at once.
void SceneGame::transitionFinish() {
    _player = new cTumboPlayer();
    Achievements::moveInto(this);
    // One draw decides between three tracks: 0.2 plays the first, 0.45 the second, and 0.6 or more
    // the third.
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

    // The shade follows the progress of the pause screen, so it also fades out after a resume,
    // when the state is no longer paused. The pause screen is updated at the end of the frame,
    // which leaves the shade one frame behind it.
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

// Handles one state per call; a state set here or by a message is acted on in the next frame at
// the earliest.
void SceneGame::step(float dt, bool& updatePopup) {
    switch (_state) {
        case kStateLoad: {
            // The return value is not needed: on failure _level stays null and createLevel below
            // answers false.
            loadLevel(_area, _levelIndex);
            dropPart(_background);
            // Areas count from 0 and the pictures from 1, so area 0 loads "game/set/Set01.jpg".
            // Those 18 characters and the end mark fit well into the 32 bytes.
            char file[32];
            std::snprintf(file, sizeof file, "game/set/Set%02d.jpg", _area + 1);
            // The set picture is large and opaque: 16 bits a pixel are enough.
            engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGB565);
            _background = frw::res::sprite::create(file);
            // The default format holds for every texture loaded afterwards, so it is put back
            // right after this picture; RGB565 has no alpha and would spoil transparent ones.
            engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGBA8888);
            _background->priority(0);
            _background->push(_backgroundLayer);
            push(_backgroundLayer);
            _state = createLevel() ? kStateBuilt : kStateLevelUnreadable;
            push(_spriteLayer, kSpriteLayerZ);
            _spriteLayer->push(_items);
            // A level that cannot be played is no win: the player is told over
            // the closed curtain and goes back to choose, and nothing is saved.
            if (_state == kStateLevelUnreadable) showPopup(new GameGuiPopupLevelUnreadable(_resultShadeLayer));
            break;
        }
        // The pop-up lies in the result shade layer, which is above the closed curtain; the gui
        // layer has not been pushed in this state. update keeps the pop-up running and finalize
        // deletes it.
        case kStateLevelUnreadable:
            if (!_popup->isDone()) break;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SelectLevels", frw::core::director::kTransitionSlideInL,
                                                             1.0f);
            _state = kStateFinished;
            break;
        // Walls, gui and menus are put in place in the same frame in which the curtain starts to
        // open, so they are there when the field comes into view.
        case kStateBuilt:
            enableWalls();
            _changeLevel->hide();
            _state = kStateCurtain;
            push(_guiLayer, kGuiLayerZ);
            push(_guiMenu, kGuiMenuZ);
            push(_pauseShadeLayer, kPauseShadeLayerZ);
            push(_pauseMenu, kPauseMenuZ);
            break;
        case kStateCurtain:
            if (_changeLevel->isDone()) {
                _balls->startIntro();
                _state = kStateEntrance;
                _readyDelay = kReadyDelay;
            }
            break;
        // The delay starts to run only when the entrance is over. With a dt of 0.25 the first
        // frame leaves 0.25 and waits, the second reaches 0 and shows the pop-up.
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
                // _popup has to be null again before play starts, because play accepts a completed
                // level only while no pop-up is up.
                destroy(_popup);
                _state = kStateFirstBall;
                updatePopup = false;
            }
            break;
        case kStateFirstBall:
            enableWalls();
            if (!_currentBall) {
                bus()->sendMessage(kChannel, kMessageNextBall, nullptr);
                // Set after sending, so the message has to be delivered later than this call:
                // nextBall moves the state on to playing, and this line would overwrite that.
                _state = kStateWaitBall;
            }
            break;
        case kStatePlaying:
            play(dt);
            break;
        // Play goes on one step after the resume tap. What pauseLevel switched off or set, the
        // pause button and the pause flag, is undone here.
        case kStateResuming:
            _state = kStatePlaying;
            _gui->_pauseButton->enable();
            pause = false;
            break;
        case kStateCompleted:
            // May be sent again until levelEnd has run; from then on the state is no longer the
            // completed one and further messages are ignored there.
            if (_popup->isDone()) bus()->sendMessage(kChannel, kMessageLevelEnd, nullptr);
            break;
        // The balls go on being updated here and in the game-over state, so the sequence begun by
        // endPlay runs behind the pop-up and is then waited for.
        case kStateTimeOver:
            _balls->update(dt);
            if (_popup->isDone()) _state = kStateGameOver;
            break;
        case kStateGameOver:
            _balls->update(dt);
            if (_balls->isGameOver()) _state = kStateToGameOver;
            break;
        case kStateToGameOver:
            // The finished state has no step, so the director is asked for the next scene just
            // once, even if this scene is still updated during the fade. The other ways out do the
            // same.
            _state = kStateFinished;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SceneGameOver", frw::core::director::kTransitionFadeBlack,
                                                             0.5f);
            break;
        // Starts the scene anew under its own name; initialize then reads the current area and
        // level from GameData again, so the same level returns.
        case kStateRestart:
            _state = kStateFinished;
            stopGameSounds();
            frw::core::director::getInstance()->setNextScene("SceneGame", frw::core::director::kTransitionFadeBlack,
                                                             0.5f);
            break;
        // The closed curtain now hides the play, so its layers and menus leave the scene. They
        // remain owned, and updated, until finalize.
        case kStateResultOpening:
            if (_changeLevel->isDone()) {
                pop(_backgroundLayer);
                pop(_spriteLayer);
                pop(_guiLayer);
                pop(_pauseShadeLayer);
                pop(_pauseMenu);
                pop(_guiMenu);
                _resultFade.start();
                _resultMenu->show();
                _state = kStateResult;
            }
            break;
        case kStateResult:
            // Runs the shade from 0 up to 127 and then leaves it there; the scene stays in this
            // state until a result button sends its message.
            if (_resultFade._state != frw::math::path<float>::kPathFinished) {
                const float v = _resultFade.update(dt);
                _resultShade->position(160.0f, 240.0f);
                _resultShade->setOpacity(shadeOpacity(v));
            }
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
        // Waiting for a ball, paused and finished do nothing here: the first ends with nextBall,
        // the second with a pause button, the last with the change of scene.
        default:
            break;
    }
}

// The order of the checks decides close calls: completion is tested before the clock, so a level
// cleared in the frame in which the time would run out is won. The clock in turn comes before the
// failed board.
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
    // Starts the sequence whose end isGameOver reports. Both callers move to a state that keeps
    // updating the balls, without which the sequence would stand still.
    _balls->gameover();
    _currentBall = nullptr;
    _nextBall = nullptr;
    _player->set(nullptr);
    disableWalls();
}

// Takes over the pop-up. The old pointer is overwritten without being deleted, so _popup must be
// null when this is called.
void SceneGame::showPopup(GameGuiPopup* popup) {
    _popup = popup;
    _popup->show();
}

// Asks for the level selection first and lets the ending replace that request, so each early
// return below still leaves a valid next scene.
void SceneGame::leaveToLevels() {
    stopGameSounds();
    frw::core::director* director = frw::core::director::getInstance();
    director->setNextScene("SelectLevels", frw::core::director::kTransitionSlideInL, 1.0f);
    _state = kStateFinished;

    // The first time every level holds a star, the ending comes first, once.
    if (finishSeen() || !MyDirector::getGameData()->isGameFinish()) return;
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* mark = files->open(kFinishFile, "wb", nullptr, kFileBuffer);
    mark->write_byte(1);
    files->close(mark);
    // The mark is looked up again before the ending is chosen: had it not been stored, the ending
    // would come back after every level. In that case the level selection stands.
    if (!finishSeen()) return;
    stopGameSounds();
    director->setNextScene("SceneEnd1", frw::core::director::kTransitionFadeBlack, 1.0f);
}

// Works with parts that are still null, such as the player when transitionFinish never came. The
// balls and the gui go before the layers they were built on, and the items atlas before the sprite
// layer that holds it.
void SceneGame::finalize() {
    dropPart(_resultShade);
    // The buttons leave the result menu before it is released.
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
    // Goes through the addresses of the members, so that the members themselves are set to null
    // and not copies of them.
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
            // Needs the value and both coordinates; a message with fewer is dropped before
            // anything is read from it.
            if (p->_ints.empty() || p->_floats.size() < 2) break;
            const int value = p->_ints.front();
            // Higher scores are drawn larger: 200 at 1.1 and 300 at 1.2, any other value at normal
            // size.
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
            // The time is added even when there is no timer label; the label only gives the place
            // for the floating figure.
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

void SceneGame::answerPauseButton(unsigned id) {
    // The buttons stay touchable while they fade out after a resume; only the
    // paused game answers them, or a late tap would ask to leave over the
    // running game or restart it from an invisible button.
    if (_state != kStatePaused) return;
    switch (id) {
        case kPauseMessageExit:
            _pauseScreen->exit();
            break;
        case kPauseMessageBack:
            _pauseScreen->back();
            break;
        case kPauseMessageResume:
            // Only begins to hide the screen; the shade follows its progress in update while play
            // is already going on.
            _pauseScreen->hide();
            _gui->resume();
            _state = kStateResuming;
            break;
        case kPauseMessageConfirm:
            // Leaves without passing through levelEnd, so nothing of the broken-off play is
            // stored.
            _state = kStateToLevels;
            break;
        case kPauseMessageRestart:
            _state = kStateRestart;
            break;
        default:
            break;
    }
}

// Serves two requests: with a number in the message the drawn ball becomes the next one, without
// it the current one. A next ball already waiting goes first in either case and is handed to the
// player, and nothing is drawn.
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
    // A held ball that is neither dead nor placed is still in use, so a second request for a
    // current ball is ignored and the player does not lose it.
    if (!asNext && held && !held->isDead() && !held->isPlaced()) return;
    cTumboBall* drawn = _balls->addRandomBall();
    // No ball can be drawn any more, which ends the level through the same message as a completed
    // one.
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

// Replaces the current ball with the leaf effect and asks for another. Special balls are left
// alone, and a new effect deletes the one before, so there is one at a time.
void SceneGame::useUpBall() {
    if (!_currentBall || _currentBall->getBallType() == kBallSpecial) return;
    delete _bonusEffect;
    _bonusEffect = new BonusEffect(_guiLayer);
    _bonusEffect->create(kBallLeafEffect, 1.0f);
    // One above the ball, so that the effect is drawn over the place it takes.
    _bonusEffect->setPriority(static_cast<float>(_currentBall->priority() + 1));
    _bonusEffect->run();
    _currentBall->setVisible(false);
    _currentBall = nullptr;
    _player->set(nullptr);
    // Has to be handled before play runs again, since play takes a missing _currentBall as the end
    // of the level.
    bus()->sendMessage(kChannel, kMessageNextBall, nullptr);
}

void SceneGame::levelEnd() {
    // Once the level is lost or its result is up, a late report of the end
    // must neither show a result for a lost level nor close the curtain twice.
    if (_state >= kStateGameOver) return;
    if (_nextBall) _nextBall->disable();
    _currentBall = nullptr;
    _nextBall = nullptr;
    _player->set(nullptr);
    disableWalls();
    GameData* data = MyDirector::getGameData();
    const int stars = _gui->getStars();
    const int old = data->getStarsCurrentLevel();
    // Only a better result is stored. With 2 stars on record, 3 are saved and the curtain gets -1;
    // with 1 or 2 nothing is written and it gets the old 2.
    if (old < stars) {
        data->setStarCurrentLevel(stars);
        data->save();
        _changeLevel->show(_player->getPoints(), _area, _levelIndex, -1);
    } else {
        _changeLevel->show(_player->getPoints(), _area, _levelIndex, old);
    }
    _state = kStateResultOpening;
}

// Works only while a ball is in play, so a request during the curtain, a pop-up or the result
// changes nothing.
void SceneGame::pauseLevel() {
    if (_state != kStatePlaying) return;
    _gui->_pauseButton->disable();
    _gui->pause();
    _state = kStatePaused;
    _pauseScreen->show();
    _pauseMenu->visible(true);
    _pauseShade->visible(true);
    pause = true;
}

// Both sources lead to the same pause as the button. If they come one after the other, the second
// finds the game paused and is ignored.
void SceneGame::onCallback(frw::callback::manager* source) {
    if (source == frw::callback::manager::PauseOn() || source == frw::callback::manager::iADShowed()) pauseLevel();
}

void SceneGame::postResult() {
    GameData* data = MyDirector::getGameData();
    const std::string format = frw::text::manager::getInstance()->get(kPostText, nullptr);
    const std::string device = frw::platform::OS_GetDeviceName();
    // The order of the values must match the placeholders of the text. Level and area count from
    // 0, so level 4 of area 0 is given as 5 and 1. The stars are the stored best, which may be
    // more than this play earned.
    postToSocialNetwork(frw::text::checkedFormat(
        format.c_str(), {device, _levelIndex + 1, _area + 1, data->getTotalPoints(), data->getStarsCurrentLevel()}));
}

// Clears _level first, so after a 0 it is null and never a level from before. The record belongs
// to the levels manager and is not released here.
int SceneGame::loadLevel(int area, int level) {
    _level = nullptr;
    const LevelsManager* levels = MyDirector::getLevelsManager();
    if (!levels || area < 0 || level < 0 || area >= static_cast<int>(levels->_areas.size())) return 0;
    const LevelsManager::Area* record = levels->_areas[area];
    if (level >= static_cast<int>(record->_levels.size())) return 0;
    _level = record->_levels[level];
    return 1;
}

// Needs loadLevel to have run. Items without a node on the board or without a ball are skipped: of
// ten items with three unusable, seven are placed. Only when none is left does the level count as
// unreadable.
bool SceneGame::createLevel() {
    if (!_level || !_level->_whole) return false;
    _gui->setTimer(static_cast<float>(_level->_time));
    int placed = 0;
    for (const LevelsManager::Item* item : _level->_items) {
        NodeBoard* node = _balls->getNode(item->_slot);
        if (!node) continue;
        cTumboBall* ball = _balls->createball(_spriteLayer, _items, item->_name, node);
        if (!ball) continue;
        ball->setStatic();
        ball->prepareIntro();
        if (node->_rim) ball->haveWall();
        ++placed;
    }
    if (placed == 0) return false;
    // Sent once the whole board stands, not per ball.
    bus()->sendMessage("BALLSMANAGER", 1, nullptr);
    return true;
}

// Called several times before the first ball, so enabling a wall that is already enabled must do
// no harm.
void SceneGame::enableWalls() {
    for (cTumboWall* wall : {_wallD, _wallC, _wallA, _wallB}) wall->enable();
}

void SceneGame::disableWalls() {
    for (cTumboWall* wall : {_wallD, _wallC, _wallA, _wallB}) wall->disable();
}

void SceneGame::stopMusic() {
    // The track drawn in transitionFinish is not remembered, so all three are stopped.
    for (unsigned id : {kSoundGameMusic1, kSoundGameMusic2, kSoundGameMusic3}) sounds()->stop(id);
}

// For leaving or completing the level: the timer warning has to end along with the music.
// leaveToLevels may call it twice.
void SceneGame::stopGameSounds() {
    sounds()->stop(kSoundTimerWarning);
    stopMusic();
}
