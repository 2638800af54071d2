// The level's set-up: the scene's layers, walls, curtain, GUI and pause
// screen, then the level itself on the board.
#include "game/scenes/SceneGame.h"

#include "engine/texture/Texture2D.h"
#include "frw/callback/manager.h"
#include "frw/message/manager.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/scenes/ChangeLevel.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/GameGuiPopupCompleted.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/ScenePause.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboWall.h"

#include <cstdio>

namespace {

using frw::res::overlaybase;

constexpr uint8_t kPauseShadeOpacity = 127;
constexpr int kPauseShadePriority = 10000;
// The order in which the layers lie over each other.
constexpr int kSpriteLayerZ = 10;
constexpr int kGuiLayerZ = 30;
constexpr int kGuiMenuZ = 40;
// Above the board, the GUI and the GUI menu, which it darkens, and below the pause menu at 45,
// whose buttons must stay clear.
constexpr int kPauseShadeLayerZ = 41;
constexpr int kPauseMenuZ = 45;
// From here up the layers belong to the curtain and the result. They outrank everything openLevel
// pushes, so a closed curtain hides the play field.
constexpr int kChangeLevelLayerZ = 100;
constexpr int kResultShadeLayerZ = 101;
constexpr int kResultMenuZ = 110;
constexpr float kResultButtonsY = 338.0f;

frw::res::manager* newLayer(const char* name) { return new frw::res::manager(name, 0, 0, 0, 0); }

}  // namespace

// Of the layers and menus made here, just the curtain layer, the result shade layer and the result
// menu join the scene now. The play field waits for buildLevel, the GUI and pause layers for
// openLevel.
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
    // Copied here once: the build, the result and the social post all use these two, counted from
    // 0.
    _area = data->getCurrentArea();
    _levelIndex = data->getCurrentLevel();

    bus()->registerListener(kChannel, this);
    *frw::callback::manager::PauseOn() += this;
    *frw::callback::manager::iADShowed() += this;

    // Top and bottom come first because the left and right walls are created with them as
    // arguments.
    _wallA = new cTumboWall();
    _wallA->create(kWallTop, nullptr, nullptr);
    _wallB = new cTumboWall();
    _wallB->create(kWallBottom, nullptr, nullptr);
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
    // Under the three star slots, over the curtain's lower board: the stars just earned stay in view.
    _postButton->position(60.0f, kResultButtonsY);
    _continueButton->position(160.0f, kResultButtonsY);
    _quitButton->position(260.0f, kResultButtonsY);
    _resultMenu->push(_continueButton);
    _resultMenu->push(_postButton);
    _resultMenu->push(_quitButton);
    // The menu is in the scene from the start, transparent and disabled, until openResult shows
    // it.
    _resultMenu->alpha(0.0f);
    _resultMenu->disable();
    push(_resultMenu, kResultMenuZ);

    _resultShade = new frw::res::quad("BACKGROUND FACEBOOK EXIT PLAY", engine::Color3B(0, 0, 0));
    _resultShade->position(160.0f, 240.0f);
    _resultShade->setOpacity(0);
    // It darkens the curtain's picture only: the total, the level and the stars lie above it.
    _resultShade->_priority = ChangeLevel::kCurtainPriority + 1;
    // Two points make a single rise from 0 to 1. The curve is only prepared here; openResult
    // starts it and fadeInResult turns its value into the shade's opacity.
    _resultFade.clear();
    _resultFade.push(0.0f);
    _resultFade.push(1.0f);
    _resultFade._duration = 1.0f;
    _resultShade->push(_changeLevelLayer);

    _running = false;
}

void SceneGame::buildLevel() {
    // The return value can be ignored: a refused index leaves _level null, createLevel then
    // returns false and the state becomes kStateLevelUnreadable.
    loadLevel(_area, _levelIndex);
    dropPart(_background);
    char file[32];
    // Areas count from 0 and picture files from 1, so area 0 loads Set01.jpg.
    std::snprintf(file, sizeof file, "game/set/Set%02d.jpg", _area + 1);
    // The set picture is large and opaque: 16 bits a pixel are enough.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGB565);
    _background = frw::res::sprite::create(file);
    // The default applies to textures loaded afterwards, so it goes back to 32 bits at once, or
    // later pictures would lose their alpha.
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
}

// The GUI and pause layers enter only once the board is built; openResult pops these four again
// along with the background and sprite layers.
void SceneGame::openLevel() {
    enableWalls();
    _changeLevel->hide();
    _state = kStateCurtain;
    push(_guiLayer, kGuiLayerZ);
    push(_guiMenu, kGuiMenuZ);
    push(_pauseShadeLayer, kPauseShadeLayerZ);
    push(_pauseMenu, kPauseMenuZ);
}

// Clears _level first, so a refused index cannot leave the previous level in place. The area is
// checked before it is used as an index: with 3 areas, 0 to 2 pass and 3 returns 0.
int SceneGame::loadLevel(int area, int level) {
    _level = nullptr;
    const LevelsManager* levels = MyDirector::getLevelsManager();
    if (!levels || area < 0 || level < 0 || area >= static_cast<int>(levels->_areas.size())) return 0;
    const LevelsManager::Area* record = levels->_areas[area];
    if (level >= static_cast<int>(record->_levels.size())) return 0;
    _level = record->_levels[level];
    return 1;
}

bool SceneGame::createLevel() {
    if (!_level || !_level->_whole) return false;
    _gui->setTimer(static_cast<float>(_level->_time));
    int placed = 0;
    // An item whose slot has no node, or whose ball cannot be made, is skipped and the rest still
    // play. Of 10 items with 2 such, placed ends at 8 and the level counts as built.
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
    // Sent after the loop, when the balls that could be placed are on the board and prepared for
    // their entrance.
    bus()->sendMessage("BALLSMANAGER", 1, nullptr);
    return true;
}

void SceneGame::enableWalls() {
    for (cTumboWall* wall : {_wallD, _wallC, _wallA, _wallB}) wall->enable();
}

void SceneGame::disableWalls() {
    for (cTumboWall* wall : {_wallD, _wallC, _wallA, _wallB}) wall->disable();
}
