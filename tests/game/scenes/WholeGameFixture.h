#pragma once

#include "frw/file/manager.h"
#include "frw/res/gui/menuext.h"
#include "game/GameData.h"
#include "game/scenes/AimingPlayer.h"
#include "game/scenes/GameOver.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneLevelsButton.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/SceneWorldMap.h"
#include "game/scenes/SelectLevels.h"
#include "game/scenes/TextContrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace scenetest {

// How the data folder is given to the game.
enum class DataFolder { kAbsolute, kRelative };

// The whole game run from its first scene with the game's transitions and
// driven like a player: each step waits for what a player waits for (a
// scene that has arrived, a button that shows), then touches the screen.
// The steps return whether the game did what the player asked.
//
// With FIZZLE_SCREENS_DIR set the run also photographs each screen it
// reaches (see mk/screens.mk), at the window size FIZZLE_SCREENS_SIZE
// ("480x800") and in the language FIZZLE_SCREENS_LANG ("it").
class WholeGameFixture : public SceneFixture {
protected:
    explicit WholeGameFixture(DataFolder folder) : _folder(folder) {
        if (const char* dir = std::getenv("FIZZLE_SCREENS_DIR")) _screensDir = dir;
        if (const char* size = std::getenv("FIZZLE_SCREENS_SIZE")) {
            std::sscanf(size, "%dx%d", &_windowWidth, &_windowHeight);
        }
        if (const char* language = std::getenv("FIZZLE_SCREENS_LANG")) _language = language;
    }

    void SetUp() override {
        SceneFixture::SetUp();
        switchAsTheGame();
        _dataDir = writable() + "data/";
        std::filesystem::create_directories(_dataDir);
        if (_folder == DataFolder::kRelative) {
            _oldWorkingDir = std::filesystem::current_path();
            std::filesystem::current_path(writable());
            engine::FileUtils::getInstance()->setWritablePath("data");
        } else {
            engine::FileUtils::getInstance()->setWritablePath(_dataDir);
        }
    }
    void TearDown() override {
        if (!_oldWorkingDir.empty()) std::filesystem::current_path(_oldWorkingDir);
        SceneFixture::TearDown();
    }

    // Starts the game as the application does: its director, then the logos.
    void launch() {
        start();
        director()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 1.0f);
    }
    // Whether a file written through the game's file manager to the data
    // folder can be read back by name. Without that a relative folder
    // forgets every marker and record, and the runs from one are skipped.
    bool readsBack() const {
        frw::file::manager* files = frw::file::manager::getInstance();
        frw::file::StreamFile* out = files ? files->open("readback", "wb", nullptr, 16) : nullptr;
        if (!out) return false;
        out->write_int(1234);
        files->close(out);
        frw::file::StreamFile* in = files->open("readback", "rb", nullptr, 0);
        const bool same = in && in->length() == 4;
        if (in) files->close(in);
        std::filesystem::remove(_dataDir + "readback");
        return same;
    }

    // Runs until the scene `name` runs and its transition is over.
    ::testing::AssertionResult arrive(const char* name, int seconds = 10) {
        runUntil([&] { return settled() && director()->_sceneName == name; }, seconds * kFramesPerSecond);
        if (!settled() || director()->_sceneName != name) {
            return ::testing::AssertionFailure()
                   << "waiting for " << name << ", the game is in " << director()->_sceneName << " (switch state "
                   << director()->_state << ", next \"" << nextScene() << "\")";
        }
        _visited.push_back(name);
        frames(kFramesPerSecond / 2);
        shoot(name);
        return ::testing::AssertionSuccess();
    }

    // The main menu: play, once the menu takes taps.
    ::testing::AssertionResult play() {
        if (!menuIdle()) return ::testing::AssertionFailure() << "the menu never takes taps";
        return tapUntilLeaving(160.0f, 332.0f, "play on the menu");
    }

    // The menu asks for a review and the player says no.
    ::testing::AssertionResult declineReview() {
        runUntil([] { return menu() && menu()->_state == SceneMenu::kStateReview; }, 5 * kFramesPerSecond);
        if (!menu() || !menu()->_requestReview) return ::testing::AssertionFailure() << "no review request";
        frames(kFramesPerSecond);
        shoot("review-request");
        tap(80.0f, 350.0f);
        frames(2);
        if (menu()->_requestReview) return ::testing::AssertionFailure() << "the request stays after no";
        return ::testing::AssertionSuccess();
    }

    // A story scene (intro, tutorial, endings): a touch in the middle every
    // half second, as a reader taps on, until the scene asks for the next one.
    ::testing::AssertionResult tapThrough() {
        const std::string scene = director()->_sceneName;
        frames(2 * kFramesPerSecond);
        shoot(scene + "-text");
        for (int f = 0; f < 90 * kFramesPerSecond && nextScene().empty(); ++f) {
            if (f % (kFramesPerSecond / 2) == 0) tap(160.0f, 240.0f);
            frame();
        }
        if (nextScene().empty()) return ::testing::AssertionFailure() << scene << " never ends";
        return ::testing::AssertionSuccess();
    }

    // The map's welcome: Zivaz speaks, the player taps his speech away.
    ::testing::AssertionResult welcome() {
        runUntil([] { return map() && map()->_state == SceneWorldMap::kZivazSpeaking; }, 10 * kFramesPerSecond);
        if (!map() || map()->_state != SceneWorldMap::kZivazSpeaking) {
            return ::testing::AssertionFailure() << "no welcome, the map is in state " << map()->_state;
        }
        frames(kFramesPerSecond);
        shoot("map-welcome");
        return mapOpen();
    }

    // Taps any speech away until the map takes taps on its areas.
    ::testing::AssertionResult mapOpen() {
        for (int f = 0; f < 30 * kFramesPerSecond && map() && map()->_state != SceneWorldMap::kMapOpen; ++f) {
            if (f % (kFramesPerSecond / 2) == 0 && speaking()) tap(160.0f, 240.0f);
            frame();
        }
        if (!map() || map()->_state != SceneWorldMap::kMapOpen) {
            return ::testing::AssertionFailure() << "the map never opens";
        }
        return ::testing::AssertionSuccess();
    }

    // An area on the map: the first tap shows its status, the second opens it.
    ::testing::AssertionResult openArea(int area) {
        const engine::Point at = areaCentre(area);
        tap(at.x, at.y);
        frames(kFramesPerSecond);
        shoot("map-area-status");
        return tapUntilLeaving(at.x, at.y, "the area on the map");
    }

    // A tile of the level selection, where it is drawn.
    ::testing::AssertionResult chooseLevel(int level) {
        SelectLevels* levels = current<SelectLevels>();
        if (!levels) return ::testing::AssertionFailure() << "not on the level selection";
        const engine::Point at = levels->_buttons[level]->position();
        return tapUntilLeaving(at.x, at.y, "a level tile");
    }

    // The back button of the map and of the level selection.
    ::testing::AssertionResult back() { return tapUntilLeaving(280.0f, 35.0f, "back"); }

    // Plays the level with the aiming player until it is won.
    ::testing::AssertionResult winLevel() {
        SceneGame* game = current<SceneGame>();
        if (!game) return ::testing::AssertionFailure() << "not in a game";
        runUntil([&] { return game->_state == SceneGame::kStatePlaying; }, 20 * kFramesPerSecond);
        int shots = 0;
        AimingPlayer player;
        runUntil(
            [&] {
                if (const std::optional<AimingPlayer::Flick> next = player.nextFlick(game)) {
                    flick(next->down, next->up);
                    if (++shots == 3) shoot("game");
                }
                return game->_state != SceneGame::kStatePlaying;
            },
            200 * kFramesPerSecond);
        if (game->_state != SceneGame::kStateCompleted) {
            return ::testing::AssertionFailure()
                   << "the level was not won, game state " << game->_state << " after " << shots << " shots";
        }
        return ::testing::AssertionSuccess();
    }

    // Waits, as a player who does not play, until the clock runs out.
    ::testing::AssertionResult loseLevel() {
        SceneGame* game = current<SceneGame>();
        if (!game) return ::testing::AssertionFailure() << "not in a game";
        runUntil([&] { return game->_state == SceneGame::kStatePlaying; }, 20 * kFramesPerSecond);
        shoot("game-waiting");
        runUntil([&] { return game->_state == SceneGame::kStateTimeOver; }, 200 * kFramesPerSecond);
        if (game->_state != SceneGame::kStateTimeOver)
            return ::testing::AssertionFailure() << "the clock never ran out";
        frames(kFramesPerSecond / 2);
        shoot("time-over");
        return ::testing::AssertionSuccess();
    }

    // The result screen: continue, once its buttons show.
    ::testing::AssertionResult continueFromResult() {
        SceneGame* game = current<SceneGame>();
        runUntil([&] { return game->_state == SceneGame::kStateResult && game->_resultMenu->isShow(); },
                 30 * kFramesPerSecond);
        if (game->_state != SceneGame::kStateResult) return ::testing::AssertionFailure() << "no result screen";
        frames(kFramesPerSecond);
        shoot("result");
        const engine::Point next = game->_continueButton->position();
        return tapUntilLeaving(next.x, next.y, "continue on the result screen");
    }

    // The game-over scene: back to the menu, once its buttons show.
    ::testing::AssertionResult leaveGameOver() {
        GameOver* over = current<GameOver>();
        runUntil([&] { return over->_state == GameOver::kStateWaiting; }, 20 * kFramesPerSecond);
        if (over->_state != GameOver::kStateWaiting) return ::testing::AssertionFailure() << "no game-over buttons";
        shoot("game-over");
        return tapUntilLeaving(225.0f, 240.0f, "exit on the game-over scene");
    }

    // Runs until no notice shows; false when one is still showing after a minute.
    bool waitForNotices() {
        runUntil([this] { return !banners().showing(); }, 60 * kFramesPerSecond);
        return !banners().showing();
    }

    // A record where every level holds a star but the first, every area
    // open, the intro, the welcome and the tutorial seen.
    void prepareRecordWithOneStarMissing() {
        GameData record;
        record._mapIntroDone = 1;
        for (int area = 0; area < GameData::kAreas; ++area) {
            record.getInfoArea(area)->_locked = 0;
            for (unsigned char& stars : record.getInfoArea(area)->_stars) stars = 1;
        }
        record.getInfoArea(0)->_stars[0] = 0;
        std::vector<unsigned char> bytes(GameData::kRecordSize);
        record.toBytes(bytes.data());
        writeDataFile("map", bytes);
        writeDataFile("intro", {});
        writeDataFile("tutorial", {});
    }

    // A file of the data folder with these bytes.
    void writeDataFile(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream(_dataDir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool dataFileExists(const std::string& name) const { return std::filesystem::exists(_dataDir + name); }
    // The scenes arrived at, in order.
    const std::vector<std::string>& visited() const { return _visited; }

    // With FIZZLE_SCREENS_DIR set: the frame just drawn as the next numbered
    // picture, "b07-result.png" for the seventh of the second run photographed.
    // Every text on a photographed screen must be readable.
    void shoot(const std::string& what) {
        if (_screensDir.empty()) return;
        for (const LowContrastText& text : TextContrast(runner().getRenderer(), _windowWidth, _windowHeight).check())
            ADD_FAILURE() << "on the " << what << " screen, " << _language << " " << _windowWidth << "x"
                          << _windowHeight << ": " << text.describe();
        if (_shots == 0) _run = _runsPhotographed++;
        char name[160];
        std::snprintf(name, sizeof(name), "%c%02d-%s.png", static_cast<char>('a' + _run % 26), ++_shots, what.c_str());
        std::filesystem::create_directories(_screensDir);
        runner().screenshot(_screensDir + "/" + name);
    }

    static SceneMenu* menu() { return current<SceneMenu>(); }
    static SceneWorldMap* map() { return current<SceneWorldMap>(); }

    // Taps at a point now and again until the scene asks for another one.
    ::testing::AssertionResult tapUntilLeaving(float x, float y, const char* what) {
        for (int f = 0; f < 5 * kFramesPerSecond && nextScene().empty(); ++f) {
            if (f % kFramesPerSecond == 0) tap(x, y);
            frame();
        }
        if (nextScene().empty()) return ::testing::AssertionFailure() << what << " leads nowhere";
        return ::testing::AssertionSuccess();
    }

    // The menu has come in and no request covers it.
private:
    bool menuIdle() {
        const auto idle = [] {
            return menu() && menu()->_state != SceneMenu::kStateEntering && !menu()->_requestReview;
        };
        runUntil(idle, 10 * kFramesPerSecond);
        return idle();
    }

    static bool speaking() {
        const int32_t state = map()->_state;
        return state == SceneWorldMap::kZivazSpeaking || state == SceneWorldMap::kRadedeSpeaking;
    }

    static engine::Point areaCentre(int area) {
        static const engine::Point kAreas[] = {{82.0f, 392.0f}, {238.0f, 422.0f}, {247.0f, 308.0f}};
        return kAreas[area];
    }

    DataFolder _folder;
    std::string _dataDir;
    std::filesystem::path _oldWorkingDir;
    std::string _screensDir;
    std::vector<std::string> _visited;
    int _shots = 0;
    int _run = 0;
    // Runs of this process that took a picture, in the order they ran.
    static inline int _runsPhotographed = 0;
};

}  // namespace scenetest
