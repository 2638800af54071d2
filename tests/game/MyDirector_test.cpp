/*
 * Builds the game's director directly, without the native start-up, and checks what it owns. One
 * test follows the services from construction to deletion through their singletons, and another
 * runs engine frames to see that queued messages arrive in each pause state. A last test pins the
 * names and the order of the scene table that the director is given. The window size has to be set
 * before the director is built.
 */
#include "game/MyDirector.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "frw/assets/manager.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/message/manager.h"
#include "game/GameData.h"
#include "game/LevelsManager.h"
#include "game/SceneRegistry.h"
#include "game/scenes/SceneGame.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct Inbox : frw::message::listener {
    std::vector<unsigned> ids;
    // Keeps only the ids, in order of arrival, so a test can count deliveries.
    void onMessage(unsigned id, frw::message::parameters*) override { ids.push_back(id); }
};

class MyDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        // 768 x 1024 has the 3:4 shape that selects the "ipad" folder checked below.
        engine::Director::getInstance()->setWindowSize(768, 1024);
        _files = std::make_unique<testsupport::FileSandbox>();
    }
    void TearDown() override {
        // These flags are static and would stay set for the next test.
        SceneGame::pause = false;
        SceneGame::disableball = false;
        engine::Director::reset();
        // Comes after the engine reset, so the files are still there while the engine shuts down.
        _files.reset();
    }

    std::unique_ptr<testsupport::FileSandbox> _files;
};

TEST_F(MyDirectorTest, BuildsTheGameWideServicesAndTearsThemDown) {
    // A saved record and the real level project in the sandbox's package.
    {
        // The record has to be on disk before the director exists, since the test expects its 3
        // stars right after construction.
        GameData saved;
        saved.setStarCurrentLevel(3);
        saved.save();
    }
    std::filesystem::copy_file(testsupport::packageDir() + "/levels.tumboproj", _files->package() + "levels.tumboproj");
    auto* d = new MyDirector("MY DIRECTORY", kSceneRegistry);
    ASSERT_NE(MyDirector::getGameData(), nullptr);
    EXPECT_EQ(MyDirector::getGameData()->getStarsCurrentLevel(), 3);
    ASSERT_NE(MyDirector::getLevelsManager(), nullptr);
    EXPECT_FALSE(MyDirector::getLevelsManager()->_areas.empty());
    EXPECT_EQ(MyDirector::_instance, d);
    EXPECT_NE(frw::file::manager::getInstance(), nullptr);
    EXPECT_NE(frw::message::manager::getInstance(), nullptr);
    EXPECT_NE(d->_input, nullptr);
    // The cast compares the plain address without adjusting it, so the singleton must be the very
    // object the director holds.
    EXPECT_EQ(frw::dsp::screen::getInstance(), reinterpret_cast<frw::dsp::screen*>(d->_screen));
    EXPECT_EQ(frw::assets::manager::getInstance(), reinterpret_cast<frw::assets::manager*>(d->_assets));
    EXPECT_EQ(engine::FileUtils::getInstance()->getResourceDirectory(), "ipad");
    delete d;
    // Deleting the director must also clear the singletons of its services, or later code would
    // find pointers to dead objects.
    EXPECT_EQ(MyDirector::_instance, nullptr);
    EXPECT_EQ(frw::file::manager::getInstance(), nullptr);
    EXPECT_EQ(frw::message::manager::getInstance(), nullptr);
    EXPECT_EQ(frw::dsp::screen::getInstance(), nullptr);
    EXPECT_EQ(frw::assets::manager::getInstance(), nullptr);
}

TEST_F(MyDirectorTest, FrameDeliversMessagesWhetherTheGameIsPausedOrNot) {
    MyDirector d("MY DIRECTORY", kSceneRegistry);
    Inbox inbox;
    frw::message::manager::getInstance()->registerListener("GAMESCENE", &inbox);
    struct Flags {
        bool pause, disableball;
    };
    unsigned id = 0;
    for (Flags flags : {Flags{false, false}, Flags{true, false}, Flags{false, true}}) {
        SceneGame::pause = flags.pause;
        SceneGame::disableball = flags.disableball;
        frw::message::manager::getInstance()->sendMessage("GAMESCENE", ++id, nullptr);
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        // One message is sent before each frame, so the count equals the id: 1, 2, 3. A message
        // held back by a flag would show at once.
        EXPECT_EQ(inbox.ids.size(), id);
    }
}

TEST(SceneRegistryTest, HoldsTheTwelveScenesInSearchOrder) {
    const char* const names[] = {"SceneLoading",  "SceneMenu",     "SceneIntro",    "SceneIntroSafe",
                                 "SceneWorldMap", "SelectLevels",  "SceneTutorial", "SceneTutorialSafe",
                                 "SceneGame",     "SceneGameOver", "SceneEnd1",     "SceneEnd2"};
    size_t rows = 0;
    for (const frw::core::SceneDefinition* row = kSceneRegistry; row->name; ++row, ++rows) {
        // Stops before names is read past its end if the table has grown. The table itself ends at
        // the row with a null name.
        ASSERT_LT(rows, 12u);
        EXPECT_STREQ(row->name, names[rows]);
    }
    EXPECT_EQ(rows, 12u);
}

}  // namespace
