#include "game/scenes/SelectLevels.h"

#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/MarkerFile.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneLevelsButton.h"

#include <string>

namespace {

// A stand-in for a scene the level selection leads to; it notes the level
// the progress record holds when it is built.
class StandIn : public frw::core::scene {
public:
    explicit StandIn(const char* name) : frw::core::scene(name) {}
    void initialize() override { levelOnEntry = MyDirector::getGameData()->getCurrentLevel(); }
    static int levelOnEntry;
};
int StandIn::levelOnEntry = -1;

frw::core::scene* createGame() { return new StandIn("SceneGame"); }
frw::core::scene* createTutorial() { return new StandIn("SceneTutorial"); }
frw::core::scene* createMap() { return new StandIn("SceneWorldMap"); }

// The names are the ones the tests expect from nextScene(); the null pair closes the table.
const frw::core::SceneDefinition kRegistry[] = {{"SelectLevels", SelectLevels::createit_},
                                                {"SceneGame", createGame},
                                                {"SceneTutorial", createTutorial},
                                                {"SceneWorldMap", createMap},
                                                {nullptr, nullptr}};

class SelectLevelsTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        switchAsTheGame();
        // The static outlives a test, so a level noted by an earlier one must not be taken for
        // this one's.
        StandIn::levelOnEntry = -1;
    }
    // The selection of `area`, with the given ratings for its first levels.
    void enterArea(int area, std::initializer_list<unsigned char> stars = {}) {
        start(kRegistry);
        data()->_currentArea = area;
        int level = 0;
        // The ratings go to levels 0, 1, 2 and so on, before the scene is entered. With an empty
        // list getInfoArea is not called here, which lets a test pass an area the record does not
        // hold.
        for (unsigned char s : stars) data()->getInfoArea(area)->_stars[level++] = s;
        enter("SelectLevels");
        ASSERT_NE(levels(), nullptr);
    }
    SelectLevels* levels() { return current<SelectLevels>(); }
    // Taps the tile of a level, where the grid puts it, and runs the frame that takes the choice.
    void tapLevel(int level) {
        const engine::Point at = levels()->_buttons[level]->position();
        tap(at.x, at.y);
        frame();
    }
    // Runs until the level selection has left, through the whole transition.
    void runUntilLeft() {
        SelectLevels* left = levels();
        // The director drops the scene when it leaves; this reference keeps it readable until the
        // release below.
        left->retain();
        runUntil([left] { return !left->_initialized; });
        // Checked again because runUntil also returns when its frames run out.
        EXPECT_FALSE(left->_initialized);
        left->release();
    }
    static bool musicPlays() { return frw::snd::manager::getInstance()->isPlay(kSoundMapMusic); }
};

TEST_F(SelectLevelsTest, EachTileShowsItsNumberAndTheStarsOfItsLevel) {
    enterArea(2, {0, 1, 2, 3});
    struct Expected {
        int level;
        bool left, centre, right;
        const char* number;
    };
    // Numbers count from one: area 2, level 0 reads "3.1" and level 11 reads "3.12". Stars fill
    // from the left, so a rating of 2 lights left and centre. Level 11 gets no rating here and
    // shows none.
    const Expected cases[] = {{0, false, false, false, "3.1"},
                              {1, true, false, false, "3.2"},
                              {2, true, true, false, "3.3"},
                              {3, true, true, true, "3.4"},
                              {11, false, false, false, "3.12"}};
    for (const Expected& c : cases) {
        const SceneLevelsButton* tile = levels()->_buttons[c.level];
        EXPECT_EQ(tile->_starLeft->isVisible(), c.left) << c.level;
        EXPECT_EQ(tile->_starCenter->isVisible(), c.centre) << c.level;
        EXPECT_EQ(tile->_starRight->isVisible(), c.right) << c.level;
        EXPECT_EQ(tile->_number->getString(), c.number);
    }
    // Three columns from x 70, four rows from y 120, one tile apart.
    const engine::Size tile = levels()->_buttons[0]->size();
    // Level 11 sits in column 11 % 3 = 2 and row 11 / 3 = 3, hence two widths and three heights
    // from the first tile.
    const engine::Point last = levels()->_buttons[11]->position();
    EXPECT_FLOAT_EQ(last.x, 70.0f + 2 * tile.width);
    EXPECT_FLOAT_EQ(last.y, 120.0f + 3 * tile.height);
}

TEST_F(SelectLevelsTest, AnAreaOutsideTheRecordShowsNoStars) {
    enterArea(GameData::kRecordAreas + 5);
    for (const SceneLevelsButton* tile : levels()->_buttons) {
        EXPECT_FALSE(tile->_starLeft->isVisible());
        EXPECT_FALSE(tile->_starCenter->isVisible());
        EXPECT_FALSE(tile->_starRight->isVisible());
    }
}

TEST_F(SelectLevelsTest, TheFirstChoiceEverShowsTheTutorialAndMarksItSeen) {
    enterArea(0);
    ASSERT_FALSE(marker::exists("/tutorial"));
    tapLevel(4);
    EXPECT_EQ(data()->getCurrentLevel(), 4);
    EXPECT_EQ(nextScene(), "SceneTutorial");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
    // The marker "/tutorial" is the file tutorial in the writable folder, and it is there while
    // the tutorial is still only the next scene.
    EXPECT_TRUE(writableFileExists("tutorial"));
    runUntil([] { return director()->_sceneName == "SceneTutorial"; });
    EXPECT_EQ(StandIn::levelOnEntry, 4);
}

TEST_F(SelectLevelsTest, LaterChoicesStartTheGameWithTheLevelAlreadyRecorded) {
    // With the marker in place before the choice, the tutorial is passed over.
    ASSERT_TRUE(marker::create("/tutorial"));
    enterArea(1);
    EXPECT_TRUE(musicPlays());
    tapLevel(7);
    EXPECT_EQ(nextScene(), "SceneGame");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionSlideInR);
    runUntilLeft();
    EXPECT_EQ(director()->_sceneName, "SceneGame");
    EXPECT_EQ(StandIn::levelOnEntry, 7);
    // Leaving for the game ends the map music, while going back to the map keeps it.
    EXPECT_FALSE(musicPlays());
}

TEST_F(SelectLevelsTest, BackReturnsToTheMapWithTheMusicGoingOn) {
    enterArea(0);
    EXPECT_TRUE(musicPlays());
    tap(280.0f, 35.0f);
    frame();
    EXPECT_EQ(levels()->_state, SelectLevels::kLeaving);
    EXPECT_EQ(nextScene(), "SceneWorldMap");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionSlideInL);
    runUntilLeft();
    EXPECT_EQ(director()->_sceneName, "SceneWorldMap");
    EXPECT_TRUE(musicPlays());
    // Going back chooses no level, so the tutorial still counts as unseen.
    EXPECT_FALSE(writableFileExists("tutorial"));
}

}  // namespace
