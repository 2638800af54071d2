#include "game/scenes/WholeGameFixture.h"

#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/scenes/SceneLevelsButton.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/SelectLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using scenetest::BannerWatch;
using scenetest::DataFolder;

// The whole game as a new player meets it, through touches only, with the
// game's own transitions, from a fresh data folder given as an absolute and
// as a relative path. At every step the running scene is the one the player
// should see, and every achievement notice is on screen for all of it.
class WholeGameTest : public scenetest::WholeGameFixture, public ::testing::WithParamInterface<DataFolder> {
protected:
    // GetParam() is static in googletest, so it can be called here although the WithParamInterface
    // base is constructed after WholeGameFixture.
    WholeGameTest() : WholeGameFixture(GetParam()) {}

    // Every notice so far ran its whole course where the player looks.
    void expectWholeNotices() {
        // A notice still running would have too few frames, so the counts are read after the wait.
        // A failure here leaves this helper, not the calling test.
        ASSERT_TRUE(waitForNotices());
        for (const BannerWatch::Notice& notice : banners().notices()) {
            SCOPED_TRACE(testing::Message() << "achievement " << notice.id << " started in " << notice.scene);
            // The length may fall two frames short of kNoticeFrames, but the frames on screen must
            // match the frames run exactly.
            EXPECT_GE(notice.frames, BannerWatch::kNoticeFrames - 2);
            EXPECT_EQ(notice.framesOnScreen, notice.frames);
        }
    }
    // Keeps the recorded order and any repeats, so an achievement announced twice would break an
    // exact comparison.
    std::vector<int> noticeIds() const {
        std::vector<int> ids;
        for (const BannerWatch::Notice& notice : banners().notices()) ids.push_back(notice.id);
        return ids;
    }
};

// Every marker and the record are read back by name from the data folder,
// relative or not.
constexpr const char* kNoReadBack = "the data folder does not read back what is written to it";

TEST_P(WholeGameTest, AFreshPlayerGoesFromTheLogosThroughALevelWonToALevelLost) {
    launch();
    ASSERT_TRUE(readsBack()) << kNoReadBack;
    ASSERT_TRUE(arrive("SceneLoading"));
    ASSERT_TRUE(arrive("SceneMenu", 20));
    ASSERT_TRUE(play());
    ASSERT_TRUE(arrive("SceneIntro"));
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(welcome()) << "Zivaz greets a new player on the map";
    ASSERT_TRUE(openArea(0));
    ASSERT_TRUE(arrive("SelectLevels"));
    ASSERT_TRUE(chooseLevel(0));
    ASSERT_TRUE(arrive("SceneTutorial"));
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneGame"));

    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(continueFromResult());
    EXPECT_GE(data()->getInfoArea(0)->_stars[0], 1);
    ASSERT_TRUE(arrive("SelectLevels"));
    EXPECT_TRUE(current<SelectLevels>()->_buttons[0]->_starLeft->isVisible()) << "the star won shows on its tile";
    ASSERT_TRUE(back());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(mapOpen());
    ASSERT_TRUE(back());
    ASSERT_TRUE(arrive("SceneMenu"));
    ASSERT_TRUE(declineReview()) << "the second visit of the menu asks for a review";
    shoot("menu-review-declined");

    ASSERT_TRUE(play());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(mapOpen());
    ASSERT_TRUE(openArea(0));
    ASSERT_TRUE(arrive("SelectLevels"));
    ASSERT_TRUE(chooseLevel(1));
    ASSERT_TRUE(arrive("SceneGame")) << "the tutorial comes only before the first level";
    ASSERT_TRUE(loseLevel());
    ASSERT_TRUE(arrive("SceneGameOver"));
    ASSERT_TRUE(leaveGameOver());
    ASSERT_TRUE(arrive("SceneMenu"));
    EXPECT_FALSE(current<SceneMenu>()->_requestReview) << "the third visit does not ask";

    const std::vector<std::string> expected = {
        "SceneLoading", "SceneMenu",     "SceneIntro",    "SceneWorldMap", "SelectLevels", "SceneTutorial",
        "SceneGame",    "SelectLevels",  "SceneWorldMap", "SceneMenu",     "SceneWorldMap", "SelectLevels",
        "SceneGame",    "SceneGameOver", "SceneMenu"};
    EXPECT_EQ(visited(), expected);
    expectWholeNotices();
    // The aiming player clears the first level well inside a quarter of its clock.
    const std::vector<int> firstPop = {kAchievementFirstExplosion, kAchievementThreeStars};
    EXPECT_EQ(noticeIds(), firstPop);
    EXPECT_EQ(banners().notices().front().scene, "SceneGame");
    EXPECT_EQ(data()->getInfoArea(0)->_stars[1], 0) << "the lost level holds no star";
}

TEST_P(WholeGameTest, TheLastStarLeadsThroughBothEndingsBackToTheMenu) {
    // The record has to be in place before launch(), so that this session begins with it. Unlike
    // the fresh player's, its route has no SceneIntro and no SceneTutorial.
    prepareRecordWithOneStarMissing();
    launch();
    ASSERT_TRUE(readsBack()) << kNoReadBack;
    ASSERT_TRUE(arrive("SceneLoading"));
    ASSERT_TRUE(arrive("SceneMenu", 20));
    ASSERT_TRUE(play());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(mapOpen());
    shoot("map-areas-completed");
    ASSERT_TRUE(openArea(0));
    ASSERT_TRUE(arrive("SelectLevels"));
    ASSERT_TRUE(chooseLevel(0));
    ASSERT_TRUE(arrive("SceneGame"));
    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(continueFromResult());
    // In the other test the same continueFromResult() leads back to SelectLevels; here the win
    // fills the last gap, so the ending takes its place.
    ASSERT_TRUE(arrive("SceneEnd1")) << "the first time every level holds a star the ending comes";
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneEnd2"));
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneMenu"));
    EXPECT_TRUE(dataFileExists("finish"));

    const std::vector<std::string> expected = {"SceneLoading", "SceneMenu", "SceneWorldMap", "SelectLevels",
                                               "SceneGame",    "SceneEnd1", "SceneEnd2",     "SceneMenu"};
    EXPECT_EQ(visited(), expected);
    expectWholeNotices();
    // The six areas after the first found completed on the map, then fifty stars at the result.
    const std::vector<int> ids = noticeIds();
    // Looks for each id anywhere in the list, so neither the order nor further achievements matter
    // here. The check after the loop fixes just where the first notice started.
    for (int id : {kAchievementArea2, kAchievementArea3, kAchievementArea4, kAchievementArea5, kAchievementArea6,
                   kAchievementArea7, kAchievementFiftyStars}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "achievement " << id;
    }
    EXPECT_EQ(banners().notices().front().scene, "SceneWorldMap");
}

// Runs both tests once per folder kind, with the name as suffix, for example
// Folders/WholeGameTest.TheLastStarLeadsThroughBothEndingsBackToTheMenu/Relative.
INSTANTIATE_TEST_SUITE_P(Folders, WholeGameTest, ::testing::Values(DataFolder::kAbsolute, DataFolder::kRelative),
                         [](const ::testing::TestParamInfo<DataFolder>& info) {
                             return info.param == DataFolder::kAbsolute ? "Absolute" : "Relative";
                         });

}  // namespace
