/*
 * Lays out the current area's levels as a grid and turns a choice or the way back into a scene
 * change. onMessage only records the outcome in _state; the next update acts on it and asks the
 * director for the following scene. The chosen level travels through the shared game data rather
 * than through the scene request. Whatever initialize builds and registers, finalize takes down
 * again.
 */
#include "game/scenes/SelectLevels.h"

#include "frw/core/director.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MarkerFile.h"
#include "game/MyDirector.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneLevelsButton.h"
#include "game/scenes/SceneParts.h"

namespace {

constexpr int kButtonLayerZ = 20;
constexpr int kMenuZ = 10;
constexpr int kColumns = 3;
constexpr float kSlideTime = 1.0f;

}  // namespace

SelectLevels::SelectLevels()
    : frw::core::scene("SelectLevels"),
      _background(nullptr),
      _buttonLayer(nullptr),
      _menu(nullptr),
      _picture(nullptr),
      _buttons(),
      _back(nullptr),
      _state(kChoosing) {}

frw::core::scene* SelectLevels::createit_() { return new SelectLevels(); }

void SelectLevels::initialize() {
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _buttonLayer = new frw::res::manager("LAYER BUTTON", 0, 0, 0, 0);
    _menu = new frw::res::gui::menu("MENU GUI");
    push(_background);
    push(_buttonLayer, kButtonLayerZ);
    push(_menu, kMenuZ);
    frw::message::manager::getInstance()->registerListener(kSelectLevelsChannel, this);

    _picture = frw::res::sprite::create("selectlevel/Sfondo.jpg");
    _picture->priority(static_cast<int>(frw::res::overlaybase::kPriorityLow));
    _picture->push(_background);
    _state = kChoosing;

    const int area = MyDirector::getGameData()->getCurrentArea();
    engine::Size tile;
    for (int i = 0; i < kButtons; ++i) {
        SceneLevelsButton* button = new SceneLevelsButton(_buttonLayer, _menu);
        button->setData(area, i);
        // The first tile's size sets the pitch of the whole grid, so the tiles need equal sizes.
        // Index 4, for example, gives row 1, column 1, one tile right of and below the corner at
        // (70, 120).
        if (i == 0) tile = button->size();
        const int row = i / kColumns;
        const int column = i % kColumns;
        button->position(column * tile.width + 70.0f, row * tile.height + 120.0f);
        button->onUpdate(0.0f);
        _buttons[i] = button;
    }

    _back = new SceneLevelsButtonBack();
    _back->position(280.0f, 35.0f);
    _menu->push(_back);
}

void SelectLevels::transitionFinish() {
    frw::snd::manager::getInstance()->play(kSoundMapMusic);
    Achievements::moveInto(this);
}

void SelectLevels::update(float dt) {
    _buttonLayer->update(dt);
    _menu->update(dt);
    frw::core::director* director = frw::core::director::getInstance();
    switch (_state) {
        case kChosen:
            // Reset first, so that one choice leads to a single scene request, not one each frame.
            _state = kChoosing;
            // The marker is created on the way into the tutorial, so later choices go straight to
            // the game.
            if (marker::exists("/tutorial")) {
                director->setNextScene("SceneGame", frw::core::director::kTransitionSlideInR, kSlideTime);
            } else {
                marker::create("/tutorial");
                director->setNextScene("SceneTutorial", frw::core::director::kTransitionFadeBlack, kSlideTime);
            }
            break;
        case kBack:
            director->setNextScene("SceneWorldMap", frw::core::director::kTransitionSlideInL, kSlideTime);
            // No case handles this state, so the request isn't repeated while the scene is still
            // being updated.
            _state = kLeaving;
            break;
        default:
            break;
    }
}

void SelectLevels::finalize() {
    Achievements::leaveScene(this);
    frw::core::director* director = frw::core::director::getInstance();
    // The music also stops when there is no director left to name a scene.
    if (!director || director->_sceneName != "SceneWorldMap") frw::snd::manager::getInstance()->stop(kSoundMapMusic);
    if (frw::message::manager* bus = frw::message::manager::getInstance())
        bus->unRegisterListener(kSelectLevelsChannel);
    // Tiles, back button and picture go before the layers and the menu that hold them.
    for (SceneLevelsButton*& button : _buttons) dropPart(button);
    dropPart(_back);
    dropPart(_picture);
    dropPart(_background);
    dropPart(_buttonLayer);
    pop(_menu);
    _menu->release();
    _menu = nullptr;
}

void SelectLevels::onMessage(unsigned id, frw::message::parameters* p) {
    switch (id) {
        case kSelectLevelsChoose:
            // A choice without a level is dropped, leaving both the current level and the state as
            // they were.
            if (!p || p->_ints.empty()) return;
            MyDirector::getGameData()->_currentLevel = p->_ints[0];
            _state = kChosen;
            break;
        case kSelectLevelsBack:
            _state = kBack;
            break;
        default:
            break;
    }
}
