#include "host/desktop/GameShortcuts.h"


#include "frw/core/director.h"
#include "frw/message/manager.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/scenes/SceneGame.h"

namespace host {

namespace {

// The message of each scene's back or exit button.
struct BackMessage {
    const char* scene;
    const char* channel;
    unsigned int id;
};

constexpr BackMessage kBackMessages[] = {
    {"SceneMenu", "MAINMENU", 18},      // the exit question
    {"SceneWorldMap", "WORLDMAP", 0},   // back to the menu
    {"SelectLevels", "SELECTLEVELS", 1},  // back to the map
    {"SceneGameOver", "GAMEOVER", 0},   // to the menu
};

constexpr unsigned int kGamePause = 9;
constexpr unsigned int kGameResume = 12;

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
    for (const BackMessage& back : kBackMessages) {
        if (scene == back.scene) {
            bus->sendMessage(back.channel, back.id, nullptr);
            return true;
        }
    }
    return false;
}

void startAtLevel(const LevelChoice& level) {
    GameData* data = MyDirector::getGameData();
    frw::core::director* director = frw::core::director::getInstance();
    if (!data || !director) return;
    data->_currentArea = level.area - 1;
    data->_currentLevel = level.level - 1;
    director->setNextScene("SceneGame", 0, 0.0f);
}

}  // namespace host
