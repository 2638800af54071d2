#include "game/SaveNotice.h"

#include "game/GameData.h"
#include "game/scenes/WholeGameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A player whose progress cannot be saved (here the record's name is taken by
// a folder) is told so on the screen, over the scene where the save failed,
// and the reason goes to stderr; the notice goes away by itself.
class SaveNoticeTest : public scenetest::WholeGameFixture {
protected:
    SaveNoticeTest() : WholeGameFixture(scenetest::DataFolder::kAbsolute) {}
};

TEST_F(SaveNoticeTest, AFailedSaveIsShownToThePlayerAndGoesAway) {
    const std::string data = engine::FileUtils::getInstance()->getWritablePath();
    std::filesystem::create_directory(data + "map");
    const unsigned long failures = GameData::failedSaves();
    launch();
    ASSERT_TRUE(arrive("SceneMenu", 20));
    EXPECT_FALSE(SaveNotice::shown()) << "nothing failed yet";
    ASSERT_TRUE(play());
    ASSERT_TRUE(arrive("SceneIntro"));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    // The map saves that Zivaz has spoken as he arrives.
    runUntil([&] { return GameData::failedSaves() > failures; }, 5 * scenetest::kFramesPerSecond);
    frame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("E/save: the progress could not be saved to " + data + "map"), std::string::npos) << said;
    EXPECT_TRUE(SaveNotice::shown());
    shoot("save-failed");
    runUntil([] { return !SaveNotice::shown(); },
             static_cast<int>(SaveNotice::kSeconds + 2) * scenetest::kFramesPerSecond);
    EXPECT_FALSE(SaveNotice::shown()) << "the notice leaves after its time";
    EXPECT_TRUE(std::filesystem::is_directory(data + "map"));
}

}  // namespace
