/*
 * Routes a back key press to the running scene by its runtime type, taking the first cast that
 * succeeds. Scenes with their own back() decide for themselves and their answer is passed on; the
 * others have their on-screen button pressed.
 */
#include "game/scenes/BackKey.h"

#include "frw/core/director.h"
#include "frw/res/gui/button.h"
#include "game/scenes/GameOver.h"
#include "game/scenes/GameOverButtons.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneLevelsButton.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/SceneWorldMap.h"
#include "game/scenes/SelectLevels.h"

namespace {

// The director's switch state while a scene runs, not in a transition.
constexpr int kDirectorRunning = 2;

// What the button does, while it takes taps.
bool pressIfEnabled(frw::res::gui::button* button) {
    // A missing or disabled button yields false, so the key acts only when a tap would.
    if (!button || !button->_enabled) return false;
    button->onPress();
    return true;
}

}  // namespace

bool pressBackKey() {
    frw::core::director* director = frw::core::director::getInstance();
    // During a transition the press is dropped, so it cannot act on a scene that is being
    // switched.
    if (!director || director->_state != kDirectorRunning || !director->_scene) return false;
    frw::core::scene* scene = director->_scene;
    if (auto* game = dynamic_cast<SceneGame*>(scene)) return game->back();
    if (auto* menu = dynamic_cast<SceneMenu*>(scene)) return menu->back();
    if (auto* map = dynamic_cast<SceneWorldMap*>(scene)) return map->back();
    if (auto* levels = dynamic_cast<SelectLevels*>(scene)) return pressIfEnabled(levels->_back);
    if (auto* over = dynamic_cast<GameOver*>(scene)) return pressIfEnabled(over->_exit);
    return false;
}
