/*
 * Drives one headless game with a walker that lets the level's clock run out, stepping until the
 * game is back at a menu or the frame budget is spent. It then reads the saved record and turns
 * both findings into printed lines and an exit code.
 */
#include "GameHarness.h"
#include "Probes.h"
#include "SceneWalker.h"
#include "frw/core/director.h"
#include "game/GameData.h"
#include "game/scenes/SceneGame.h"

#include <cstdio>
#include <filesystem>

namespace reliability {

namespace {

bool levelRefused() {
    frw::core::director* director = frw::core::director::getInstance();
    SceneGame* game = director ? dynamic_cast<SceneGame*>(director->_scene) : nullptr;
    return game && game->_state == SceneGame::kStateLevelUnreadable;
}

// What the record on disk holds, read back through the game's loader.
bool progressSaved(const std::string& data) {
    // load() is given no folder, so `data` serves only the marker check.
    GameData saved;
    saved.load();
    return saved.getTotalStars() > 0 || saved.getTotalPoints() > 0 || std::filesystem::exists(data + "/finish");
}

}  // namespace

int runSession(const std::string& package, const std::string& data, int width, int height, unsigned long frames,
               float frameTime) {
    GameHarness game(package, data, width, height);
    if (!game.isReady()) return 1;
    SceneWalker walker(game, SceneWalker::InLevel::kLoseOnTime, 1, frameTime);
    bool refused = false;
    bool arrived = false;
    while (walker.frames() < frames && !arrived) {
        walker.step();
        // Latched, because the unreadable state can no longer be seen once the scene changes.
        refused = refused || levelRefused();
        // The menu is also passed on the way in, so it counts only after a game over.
        const bool lost = walker.visited().count("SceneGameOver") && game.sceneName() == "SceneMenu";
        arrived = lost || (refused && game.sceneName() == "SelectLevels");
    }
    std::printf("scenes:");
    for (const std::string& scene : walker.visited()) std::printf(" %s", scene.c_str());
    const bool saved = progressSaved(data);
    std::printf("\nframes: %lu\noutcome: %s\nprogress: %s\n", walker.frames(),
                !arrived  ? "stuck"
                : refused ? "refused"
                          : "game-over",
                saved ? "saved" : "none");
    // Saved progress outranks arrival: a stuck session that saved returns 3, not 4.
    if (saved) return 3;
    return arrived ? 0 : 4;
}

}  // namespace reliability
