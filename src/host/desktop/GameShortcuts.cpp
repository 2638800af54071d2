#include "host/desktop/GameShortcuts.h"

#include "frw/core/director.h"
#include "frw/message/manager.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/menuext.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneMenu.h"

namespace host {

namespace {

// The message of each scene's back or exit button.
struct BackMessage {
    const char* scene;
    const char* channel;
    unsigned int id;
};

constexpr BackMessage kBackMessages[] = {
    {"SceneWorldMap", "WORLDMAP", 0},     // back to the menu
    {"SelectLevels", "SELECTLEVELS", 1},  // back to the map
    {"SceneGameOver", "GAMEOVER", 0},     // to the menu
};

constexpr unsigned int kGamePause = 9;
constexpr unsigned int kGameResume = 12;
constexpr unsigned int kMenuLeaveOptions = 5;
constexpr unsigned int kMenuKeepPlaying = 15;
constexpr unsigned int kMenuAskExit = 18;

// In the menu, as on a phone: back answers the exit question with "no",
// leaves the options, and otherwise asks whether to exit.
unsigned int menuBack() {
    if (SceneMenu::_exitMenu && SceneMenu::_exitMenu->isShow()) return kMenuKeepPlaying;
    if (SceneMenu::_buttonIndietro && SceneMenu::_buttonIndietro->_enabled) return kMenuLeaveOptions;
    return kMenuAskExit;
}

}  // namespace

bool pressBackKey() {
    frw::core::director* director = frw::core::director::getInstance();
    frw::message::manager* bus = frw::message::manager::getInstance();
    if (!director || !bus || director->_state != 2) return false;
    const std::string& scene = director->_sceneName;
    if (scene == "SceneGame") {
        bus->sendMessage("GAMESCENE", SceneGame::pause ? kGameResume : kGamePause, nullptr);
        return true;
    }
    if (scene == "SceneMenu") {
        bus->sendMessage("MAINMENU", menuBack(), nullptr);
        return true;
    }
    for (const BackMessage& back : kBackMessages) {
        if (scene == back.scene) {
            bus->sendMessage(back.channel, back.id, nullptr);
            return true;
        }
    }
    return false;
}

}  // namespace host
