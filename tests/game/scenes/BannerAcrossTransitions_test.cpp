/*
 * Drives the whole game into the world map by two routes, from the level choice and from the menu,
 * and follows the achievement banner on the way. The fixture prepares a record in which the third
 * area is open and has stars on each level; each test then taps, checks that a change to the map
 * is pending, and hands over to one shared check of the notice recorded by the banner watch.
 */
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MarkerFile.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/SelectLevels.h"

#include <gtest/gtest.h>

namespace {

using scenetest::BannerWatch;

// An achievement reported as the incoming scene starts (the third area found
// completed as the world map starts) shows in that scene for its whole notice,
// though the outgoing scene leaves only when the transition ends.
class BannerAcrossTransitionsTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        switchAsTheGame();
        start();
        data()->_mapIntroDone = 1;
        data()->getInfoArea(2)->_locked = 0;
        for (unsigned char& stars : data()->getInfoArea(2)->_stars) stars = 1;
    }

    void expectTheAreaBannerShownInTheMap() {
        // Waits for a notice that has both begun and ended; ten seconds leave ample room for the
        // four of a whole notice.
        runUntil([this] { return !banners().notices().empty() && !banners().showing(); }, 10 * scenetest::kFramesPerSecond);
        ASSERT_EQ(banners().notices().size(), 1u);
        const BannerWatch::Notice& notice = banners().notices().front();
        EXPECT_EQ(notice.id, kAchievementArea2);
        EXPECT_EQ(notice.scene, "SceneWorldMap");
        EXPECT_GE(notice.frames, BannerWatch::kNoticeFrames - 2);
        // Equal counts mean that no frame of the notice went undrawn, including those during the
        // transition.
        EXPECT_EQ(notice.framesOnScreen, notice.frames);
        EXPECT_EQ(Achievements::getInstance()->_shown[kAchievementArea2], 1);
    }
};

TEST_F(BannerAcrossTransitionsTest, BackFromTheLevelsTheMapShowsTheAreaBannerToTheEnd) {
    enter("SelectLevels");
    tap(280.0f, 35.0f);
    frame();
    ASSERT_EQ(nextScene(), "SceneWorldMap");
    expectTheAreaBannerShownInTheMap();
}

TEST_F(BannerAcrossTransitionsTest, PlayFromTheMenuTheMapShowsTheAreaBannerToTheEnd) {
    ASSERT_TRUE(marker::create("/intro"));
    ASSERT_TRUE(marker::create("reviewdone"));
    enter("SceneMenu");
    runUntil([] { return current<SceneMenu>()->_state == SceneMenu::kStateIdle; });
    tap(160.0f, 332.0f);
    frames(2);
    ASSERT_EQ(nextScene(), "SceneWorldMap");
    expectTheAreaBannerShownInTheMap();
}

}  // namespace
