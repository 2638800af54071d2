/*
 * Tests the world map with the real map scene and bare scenes as its neighbours. A test prepares
 * the player's record first, then enters the map and waits on its state, which passes through any
 * speaking character to kMapOpen. From there a tap on an unlocked area opens its status marker,
 * and a second tap on it leaves for the levels. _open is the marker that the next tap closes,
 * while _baloons also holds markers that are still fading out, so the two can differ for a while.
 */
#include "game/scenes/SceneWorldMap.h"

#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/MarkerFile.h"
#include "game/MyScreen.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/TextBaloon.h"
#include "game/scenes/WorldMapButtons.h"

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// These scenes carry nothing but a name, which is enough for a switch away from the map to
// complete and be recognised.
frw::core::scene* createLevels() { return new frw::core::scene("SelectLevels"); }
frw::core::scene* createMenu() { return new frw::core::scene("SceneMenu"); }
frw::core::scene* createTutorial() { return new frw::core::scene("SceneTutorialSafe"); }

// The names must match the ones the map asks for when it leaves. The null pair closes the table.
const frw::core::SceneDefinition kRegistry[] = {{"SceneWorldMap", SceneWorldMap::createit_},
                                                {"SelectLevels", createLevels},
                                                {"SceneMenu", createMenu},
                                                {"SceneTutorialSafe", createTutorial},
                                                {nullptr, nullptr}};

// Layout points inside areas 0, 1 and 2 (areas 1 and 2 are locked on a new record).
constexpr float kArea0X = 82.0f, kArea0Y = 392.0f;
constexpr float kArea1X = 238.0f, kArea1Y = 422.0f;
constexpr float kArea2X = 247.0f, kArea2Y = 308.0f;

class SceneWorldMapTest : public scenetest::SceneFixture {
protected:
    // Starts the game over the stand-ins; `introSeen` skips Zivaz.
    void startGame(bool introSeen) {
        start(kRegistry);
        // Has to be set before the map is entered: 0 brings Zivaz in first, 1 lets the map open
        // without him.
        data()->_mapIntroDone = introSeen ? 1 : 0;
    }
    void enterMap() {
        enter("SceneWorldMap");
        ASSERT_NE(map(), nullptr);
    }
    // Enters the map and runs until it takes taps.
    void openMap() {
        enterMap();
        runUntil([this] { return map()->_state == SceneWorldMap::kMapOpen; });
        ASSERT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    }
    // Looks the scene up on each call and gives null while the map is not the current scene, so a
    // pointer needed beyond the switch has to be kept separately.
    SceneWorldMap* map() { return current<SceneWorldMap>(); }
    void runUntilNoMarker() {
        // A closed marker leaves _open at once but stays in _baloons until it has faded out, so
        // this waits for the fade as well.
        runUntil([this] { return map()->_baloons.empty(); });
        ASSERT_TRUE(map()->_baloons.empty());
    }
    // Taps through a character's speech (the first tap completes the text, the
    // second sends him away) and runs until the map is open.
    void dismissSpeaker(SceneWorldMap::State speaking) {
        runUntil([&] { return map()->_state == speaking; });
        ASSERT_EQ(map()->_state, speaking);
        tap(160.0f, 240.0f);
        EXPECT_TRUE(map()->_textBaloon->isText());
        EXPECT_EQ(map()->_state, speaking);
        tap(160.0f, 240.0f);
        EXPECT_NE(map()->_state, speaking);
        runUntil([this] { return map()->_state == SceneWorldMap::kMapOpen; });
        ASSERT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    }
    unsigned char savedIntroFlag() const {
        // Reads the file itself rather than the record in memory, which proves that the flag was
        // written. A missing file or one shorter than five bytes gives 0, the same as a flag that
        // was not saved.
        std::ifstream file(writable() + "map", std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return bytes.size() > 4 ? static_cast<unsigned char>(bytes[4]) : 0;
    }
    // Runs until the map has left, through the whole transition.
    void runUntilMapLeft() {
        SceneWorldMap* left = map();
        // The extra reference keeps the map alive after the director lets go of it, so
        // _initialized can still be read; the release at the end balances it. The lambda uses this
        // pointer because map() no longer finds the scene after the switch.
        left->retain();
        runUntil([left] { return !left->_initialized; });
        EXPECT_FALSE(left->_initialized);
        left->release();
    }
    static std::string text(unsigned id) { return frw::text::manager::getInstance()->get(id, nullptr); }
    static bool musicPlays() { return frw::snd::manager::getInstance()->isPlay(kSoundMapMusic); }
};

TEST_F(SceneWorldMapTest, FirstLaunchZivazSpeaksOnceAndTheFlagIsSavedBeforeHeArrives) {
    startGame(false);
    enterMap();
    EXPECT_FALSE(map()->_back->_enabled);
    // Taps during the entrance delay do nothing.
    tap(kArea0X, kArea0Y);
    EXPECT_TRUE(map()->_baloons.empty());
    runUntil([this] { return map()->_state == SceneWorldMap::kZivazArriving; });
    ASSERT_EQ(map()->_state, SceneWorldMap::kZivazArriving);
    // The flag is already set and on disk while Zivaz is still on his way, so leaving the game
    // during his speech does not bring him back on the next visit.
    EXPECT_EQ(data()->_mapIntroDone, 1);
    EXPECT_EQ(savedIntroFlag(), 1);
    EXPECT_FLOAT_EQ(map()->_zivaz->position().y, 576.0f);

    runUntil([this] { return map()->_state == SceneWorldMap::kZivazSpeaking; });
    EXPECT_NEAR(map()->_zivaz->position().y, 200.0f, 4.0f);
    // Without this check a missing text would let the next comparison pass with two empty strings.
    ASSERT_FALSE(text(2000).empty());
    EXPECT_EQ(map()->_textBaloon->_text, text(2000));
    EXPECT_FALSE(map()->_back->_enabled);
    dismissSpeaker(SceneWorldMap::kZivazSpeaking);
    EXPECT_TRUE(map()->_back->_enabled);
    EXPECT_FLOAT_EQ(map()->_zivaz->position().y, 576.0f);

    // The next visit opens the map at once.
    director()->setNextScene("SceneMenu", frw::core::director::kTransitionNone, 0.0f);
    runUntil([] { return director()->_sceneName == "SceneMenu"; });
    enterMap();
    // Collects one bit for each state seen: state n sets bit 1 << n. A state that lasts only
    // briefly stays recorded, and the mask below shows that neither of Zivaz's two states
    // occurred.
    int states = 0;
    runUntil([&] {
        states |= 1 << map()->_state;
        return map()->_state == SceneWorldMap::kMapOpen;
    });
    EXPECT_EQ(states & ((1 << SceneWorldMap::kZivazArriving) | (1 << SceneWorldMap::kZivazSpeaking)), 0);
}

TEST_F(SceneWorldMapTest, ALockedAreaShowsTheStarsItNeedsAndTheNextTapOnlyClosesIt) {
    startGame(true);
    // These two stars are the "2" on the status marker at the end of the test.
    data()->getInfoArea(0)->_stars[0] = 2;
    openMap();

    tap(kArea1X, kArea1Y);
    ASSERT_NE(map()->_open, nullptr);
    EXPECT_EQ(map()->_open->_kind, Baloon::kLocked);
    ASSERT_NE(map()->_open->_label, nullptr);
    EXPECT_EQ(map()->_open->_label->getString(), "20");
    // A locked marker leaves the state at kMapOpen, unlike a status marker, which moves it to
    // kStatusOpen. Only _open tells that there is something to close.
    EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    frames(60);
    EXPECT_EQ(nextScene(), "");
    EXPECT_EQ(map()->_open->_icon->getOpacity(), 255);

    // On an open area too, the tap only closes the marker.
    Baloon* locked = map()->_open;
    tap(kArea0X, kArea0Y);
    EXPECT_EQ(map()->_open, nullptr);
    EXPECT_EQ(locked->_phase, Baloon::kDisappearing);
    EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    runUntilNoMarker();

    tap(kArea0X, kArea0Y);
    ASSERT_NE(map()->_open, nullptr);
    EXPECT_EQ(map()->_open->_kind, Baloon::kStatus);
    EXPECT_EQ(map()->_open->_label->getString(), "2");
    EXPECT_EQ(map()->_state, SceneWorldMap::kStatusOpen);
}

TEST_F(SceneWorldMapTest, TheSecondTapOnTheCurrentAreaOpensItsLevels) {
    startGame(true);
    // Unlocks area 2 directly, without the stars it would normally take, so that there are two
    // open areas to tap between.
    data()->getInfoArea(2)->_locked = 0;
    data()->getInfoArea(2)->_stars[4] = 3;
    openMap();

    tap(kArea0X, kArea0Y);
    EXPECT_EQ(map()->_state, SceneWorldMap::kStatusOpen);
    EXPECT_EQ(data()->getCurrentArea(), 0);
    // Another open area closes the marker without opening one.
    Baloon* first = map()->_open;
    tap(kArea2X, kArea2Y);
    EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    EXPECT_EQ(first->_phase, Baloon::kDisappearing);
    // The closed marker is still fading, and no second one was added for area 2.
    EXPECT_EQ(map()->_baloons.size(), 1u);
    // A tap that closes a marker does not select the area under it; the current area changes only
    // when a status marker opens.
    EXPECT_EQ(data()->getCurrentArea(), 0);
    runUntilNoMarker();
    EXPECT_EQ(map()->_open, nullptr);

    tap(kArea2X, kArea2Y);
    ASSERT_NE(map()->_open, nullptr);
    EXPECT_EQ(map()->_open->_label->getString(), "3");
    EXPECT_EQ(data()->getCurrentArea(), 2);
    // Taps outside every area change nothing.
    tap(160.0f, 20.0f);
    EXPECT_EQ(map()->_state, SceneWorldMap::kStatusOpen);
    tap(kArea2X, kArea2Y);
    frame();
    EXPECT_EQ(map()->_state, SceneWorldMap::kLeaving);
    EXPECT_EQ(nextScene(), "SelectLevels");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionSlideInR);
    EXPECT_FALSE(map()->_back->_enabled);
    // The touches after the request only click.
    tap(kArea0X, kArea0Y);
    EXPECT_EQ(map()->_state, SceneWorldMap::kLeaving);

    // The music carries on from the map into the level selection, so it is checked on both sides
    // of the switch. The way back to the menu stops it instead.
    EXPECT_TRUE(musicPlays());
    runUntilMapLeft();
    EXPECT_EQ(director()->_sceneName, "SelectLevels");
    EXPECT_TRUE(musicPlays());
}

TEST_F(SceneWorldMapTest, AreasOpenedAtOnceGetAMarkerEachAndRadedeSpeaksOnce) {
    startGame(true);
    // 40 stars open areas 1 and 2.
    for (int level = 0; level < GameData::kLevels; ++level) data()->getInfoArea(0)->_stars[level] = 3;
    data()->getInfoArea(3)->_stars[0] = 2;
    data()->getInfoArea(3)->_stars[1] = 2;
    data()->checkUnLockArea();
    std::vector<int> opened;
    data()->getUnlockArea(opened);
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma between the braces.
    ASSERT_EQ(opened, (std::vector<int>{1, 2}));

    enterMap();
    int waits = 0;
    int previous = map()->_state;
    // Counts entries into the waiting state, not the frames spent in it: the states waiting,
    // waiting, speaking add 1. It has to run on every check, since it compares with the state seen
    // the time before.
    auto countWaits = [&] {
        if (map()->_state == SceneWorldMap::kRadedeWaiting && previous != SceneWorldMap::kRadedeWaiting) ++waits;
        previous = map()->_state;
    };
    runUntil([&] {
        countWaits();
        return map()->_state == SceneWorldMap::kRadedeSpeaking;
    });
    ASSERT_EQ(map()->_state, SceneWorldMap::kRadedeSpeaking);
    ASSERT_EQ(map()->_baloons.size(), 2u);
    for (Baloon* marker : map()->_baloons) EXPECT_EQ(marker->_kind, Baloon::kUnlocked);
    const engine::Point second = map()->_aree.get(2)->anchor();
    ASSERT_NE(map()->_open, nullptr);
    // Both markers are on the map, but only the last one added, area 2's, is the open one.
    EXPECT_EQ(map()->_open, map()->_baloons.back());
    EXPECT_FLOAT_EQ(map()->_open->_x, second.x);
    EXPECT_EQ(map()->_textBaloon->_text, text(2001));
    // The vector still holds 1 and 2 from the earlier call, so an empty result shows both that the
    // call resets it and that the map has used up the newly opened areas.
    data()->getUnlockArea(opened);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(map()->_back->_enabled);

    // One tap is enough to send Radede away here, where Zivaz takes two.
    tap(160.0f, 240.0f);
    EXPECT_EQ(map()->_state, SceneWorldMap::kRadedeLeaving);
    runUntil([&] {
        countWaits();
        return map()->_state == SceneWorldMap::kMapOpen;
    });
    // Leaves time for a second round of waiting to begin, which would happen if each opened area
    // brought its own speech.
    frames(120);
    countWaits();
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    EXPECT_TRUE(map()->_back->_enabled);
    EXPECT_EQ(map()->_baloons.size(), 2u);
    // The first tap closes the last marker opened.
    tap(kArea0X, kArea0Y);
    EXPECT_EQ(map()->_open, nullptr);
    // Long enough for the closed marker to fade out and leave the list; the other one stays on the
    // map.
    frames(30);
    EXPECT_EQ(map()->_baloons.size(), 1u);
}

TEST_F(SceneWorldMapTest, WithoutTheTutorialMarkerThereIsNoTutorialButton) {
    startGame(true);
    openMap();
    // The button object exists even without the marker file but belongs to no menu, so a tap at
    // its place has no effect.
    EXPECT_EQ(map()->_tutorial->_menu, nullptr);
    EXPECT_EQ(map()->_back->_menu, map()->_menu);
    tap(210.0f, 35.0f);
    frame();
    EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
    EXPECT_EQ(nextScene(), "");
}

TEST_F(SceneWorldMapTest, OnceTheTutorialWasSeenItsButtonReplaysIt) {
    startGame(true);
    // The file has to exist before the map is entered for the button to be in the menu.
    ASSERT_TRUE(marker::create("/tutorial"));
    openMap();
    EXPECT_EQ(map()->_tutorial->_menu, map()->_menu);
    tap(210.0f, 35.0f);
    frame();
    EXPECT_EQ(map()->_state, SceneWorldMap::kLeaving);
    EXPECT_EQ(nextScene(), "SceneTutorialSafe");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
}

TEST_F(SceneWorldMapTest, BackGoesToTheMenuAndStopsTheMusic) {
    startGame(true);
    openMap();
    EXPECT_TRUE(musicPlays());
    tap(280.0f, 35.0f);
    frame();
    EXPECT_EQ(nextScene(), "SceneMenu");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
    runUntilMapLeft();
    EXPECT_EQ(director()->_sceneName, "SceneMenu");
    EXPECT_FALSE(musicPlays());
}

TEST_F(SceneWorldMapTest, TheStarCountFitsTheCounterSlotInLightOutlinedDigits) {
    // The dark slot of the counter picture, layout units.
    const engine::Rect slot(52.0f, 16.0f, 38.0f, 22.0f);
    startGame(true);
    // The first number picks the stars given to each level, none or three, and the second is the
    // expected label. Zero is padded to two digits, and 8 areas * 12 levels * 3 stars = 288 is the
    // widest count.
    for (const auto& c : {std::make_pair(0, "00"), std::make_pair(288, "288")}) {
        SCOPED_TRACE(c.second);
        for (int area = 0; area < 8; ++area) {
            for (unsigned char& stars : data()->getInfoArea(area)->_stars) stars = c.first ? 3 : 0;
        }
        // Only the first pass enters the map. The second changes the stars under the running map,
        // so it also checks that a single frame is enough to refresh the count.
        if (!map()) enterMap();
        frame();
        frw::res::font* count = map()->_starCount;
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), c.second);
        EXPECT_EQ(count->getFntFile(), "/fonts/gamegui.fnt");
        EXPECT_EQ(count->getColor(), engine::Color3B(255, 255, 255));
        const engine::Point at = count->position();
        const engine::Size size = count->size();
        // The position is the centre of the label, so half its scaled size on either side gives
        // the edges. They must lie within 52 to 90 across and, with one unit of slack, 15 to 39
        // down.
        const float halfWidth = size.width * count->scale() / 2, halfHeight = size.height * count->scale() / 2;
        EXPECT_GE(at.x - halfWidth, slot.origin.x);
        EXPECT_LE(at.x + halfWidth, slot.origin.x + slot.size.width);
        EXPECT_GE(at.y - halfHeight, slot.origin.y - 1.0f);
        EXPECT_LE(at.y + halfHeight, slot.origin.y + slot.size.height + 1.0f);
    }
}

TEST_F(SceneWorldMapTest, ATapOnAScreenWithBandsLandsWhereTheAreaIsDrawn) {
    struct Case {
        const char* name;
        int width, height;
        engine::Point layout;  // just inside area 0
    };
    // Points close to an edge reveal a wrong conversion. In the first case y = 438 becomes 438 *
    // 1.5 + 40 = 697 pixels; ignoring the band on the way back would give about 465, below the
    // area.
    const Case cases[] = {
        // 1.5 pixels a unit below a 40-pixel band: just above area 0's bottom edge.
        {"480x800", 480, 800, {82.0f, 438.0f}},
        // Bands of 46.5 pixels on the left and right: just right of area 0's left edge.
        {"768x900", 768, 900, {13.0f, 392.0f}},
    };
    startGame(true);
    openMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyScreen* screen = MyDirector::_instance->_screen;
        // The screen's own values are put back right after the tap, because the other taps in this
        // test are given for the original mapping.
        const engine::Point ratio = screen->_ratioPosition;
        const engine::Point band = screen->_blackBand;
        const MyScreen::DesignArea area = MyScreen::designArea(c.width, c.height);
        screen->_ratioPosition = area.ratio;
        screen->_blackBand = area.band;
        // Turns the layout point into pixels, scale first and band second, which the screen has to
        // undo in the opposite order.
        tap(c.layout.x * area.ratio.x + area.band.x, c.layout.y * area.ratio.y + area.band.y);
        screen->_ratioPosition = ratio;
        screen->_blackBand = band;
        EXPECT_EQ(map()->_state, SceneWorldMap::kStatusOpen);
        EXPECT_EQ(data()->getCurrentArea(), 0);
        // Another area closes the marker.
        tap(kArea1X, kArea1Y);
        // Back at kMapOpen without markers, the next case starts from the same situation as the
        // first.
        EXPECT_EQ(map()->_state, SceneWorldMap::kMapOpen);
        runUntilNoMarker();
    }
}

}  // namespace
