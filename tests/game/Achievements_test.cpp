/*
 * Drives the achievements object by hand and checks what comes out of it: the banner's nodes, the
 * calls to the platform bridge, and the bytes of three small files in a sandboxed writable folder.
 * The fixture installs recording handlers on the bridge, so a test reaches an achievement, runs
 * frames and then compares _calls and the files. Answers from the platform come back as callback
 * events, which fill or replay the two retry files. The saved state is read when the object is
 * created, so it must be written before start(), while the retry files are read at login. The
 * engine and the bridge are singletons, so each test sets them up and takes them down.
 */
#include "game/Achievements.h"

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/StaticMethodBridge.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "frw/callback/manager.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/text/manager.h"
#include "game/AchievementsFiles.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/MyScreen.h"
#include "game/SceneRegistry.h"
#include "host/jni/DesktopShell.h"
#include "host/runner/HeadlessRunner.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::BridgeValue;
using frw::callback::manager;

// run() and the on-screen test both step the achievements by this amount, so the times in the
// tests become whole numbers of updates: 0.25 s is 15.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kPlatform = "com/quillon/platform/Platform";

// Each value becomes four bytes, lowest first, whatever the host's own byte order: 4321 (0x10E1)
// gives E1 10 00 00, and -1 gives four FF bytes. The cast to unsigned keeps a negative value's
// sign out of the shift.
std::string bytesOf(std::initializer_list<int32_t> values) {
    std::string out;
    for (int32_t v : values) {
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
    }
    return out;
}

// Pads an id with zeros to the fixed record size of the retry list. The id must not be longer than
// kRecordSize, since the unsigned subtraction would wrap round to a huge count.
std::string record(const std::string& id) { return id + std::string(AchievementsFiles::kRecordSize - id.size(), '\0'); }

// An "achievements" file: header with a version, shown flags, progress.
std::string stateFile(char version, const std::vector<int32_t>& shown, const std::vector<int32_t>& progress) {
    // The zero is appended as a char because a C string literal would end at it. With ten flags
    // and ten progress values the file is 6 + 40 + 40 = 86 bytes long.
    std::string out = std::string("UBK ") + '\0' + version;
    for (int32_t v : shown) out += bytesOf({v});
    for (int32_t v : progress) out += bytesOf({v});
    return out;
}

// The real package's art on a 640 x 960 screen, a temporary writable
// directory, the text table, and the shell's calls written down.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance()->setWindowSize(640, 960);
        _files = std::make_unique<testsupport::FileSandbox>();
        // Set after the sandbox is made, so that art is read from the real package while the
        // writable files stay in the temporary folder.
        engine::FileUtils::getInstance()->setPackageRoot(testsupport::packageDir());
        engine::FileUtils::getInstance()->setResourceDirectory("iphone");
        _screen = std::make_unique<MyScreen>();
        frw::text::manager::getInstance()->load(nullptr);
        frw::platform::settings::destroy();
        bridge()->removeAllHandlers();
        // The recorder returns an empty value and sends no answer back, so the retry files change
        // only when a test dispatches the answer itself.
        bridge()->setHandler(kPlatform, "SocialSystem_AchievementsSubmit", "(I)V", [this](const auto& args) {
            _calls.push_back("submit " + std::to_string(args[0].asInt()));
            return BridgeValue();
        });
        bridge()->setHandler(kPlatform, "SocialSystem_LeaderboardReportScore", "(II)V", [this](const auto& args) {
            _calls.push_back("score " + std::to_string(args[0].asInt()) + " " + std::to_string(args[1].asInt()));
            return BridgeValue();
        });
    }
    // The achievements go first, while the screen, the caches and the sandbox they were built on
    // still exist. The handlers capture this fixture, so they must leave the bridge before the
    // fixture is destroyed.
    void TearDown() override {
        Achievements::destroy();
        bridge()->removeAllHandlers();
        frw::platform::settings::destroy();
        _screen.reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        _files.reset();
        engine::Director::reset();
    }

    static engine::StaticMethodBridge* bridge() { return engine::StaticMethodBridge::getInstance(); }
    // Creation loads the saved state and starts listening for the platform's answers. The pointer
    // is good only until Achievements::destroy(), which TearDown calls and the loading test also
    // calls after each case.
    static Achievements* start() {
        Achievements::create();
        return Achievements::getInstance();
    }
    // Runs the achievements' frames for about `seconds`.
    static void run(float seconds) {
        // Adding a half before the cut to int rounds to the nearest frame, so a quotient just
        // under a whole number does not lose an update.
        for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5f); ++f) Achievements::getInstance()->Update(kFrame);
    }
    // A file that does not exist reads as the text "<missing>", which lets a test tell it from an
    // empty one.
    std::string writable(const std::string& name) const {
        return testsupport::FileSandbox::contents(_files->writable() + name);
    }
    void putWritable(const std::string& name, const std::string& bytes) const {
        testsupport::writeFile(_files->writable() + name, bytes);
    }

    std::unique_ptr<testsupport::FileSandbox> _files;
    std::unique_ptr<MyScreen> _screen;
    std::vector<std::string> _calls;
};

TEST_F(AchievementsTest, AReachedAchievementIsShownReportedAndSavedOnce) {
    Achievements* a = start();
    ASSERT_NE(a->_banner, nullptr);
    ASSERT_NE(a->_label, nullptr);
    ASSERT_NE(a->_icon, nullptr);
    EXPECT_FALSE(a->_banner->isVisible());
    // Resting, the banner keeps clear of the top bar of score, clock and buttons
    // and of the curtain's total box (down to 76).
    const float half = a->_banner->size().height * 0.5f;
    // The y axis points down and the banner is placed by its middle, so half its height is added
    // to put its upper edge at 80.
    const float rest = 80.0f + half;

    a->Stelle50();
    // A single update starts the notice, submits the id, and saves the file with both the shown
    // flag and the progress.
    run(kFrame);
    EXPECT_EQ(a->_noticeState, 0);
    EXPECT_EQ(a->_current, kAchievementFiftyStars);
    EXPECT_EQ(_calls, std::vector<std::string>{"submit 17325"});
    // The fifty-star achievement has index 7, hence the eighth place in both lists: its flag is 1
    // and its progress 50.
    EXPECT_EQ(writable("achievements"), stateFile(2, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 50, 0, 0}));
    EXPECT_TRUE(a->_banner->isVisible());
    EXPECT_EQ(a->_label->getString(), frw::text::manager::getInstance()->get(6007, nullptr));
    EXPECT_EQ(a->_label->getColor(), engine::Color3B(0, 0, 0));

    run(0.25f);
    // Fifteen frames after the start the banner is expected halfway between its hidden height of
    // -100 and its resting place. The label and the icon keep their own x and share the banner's
    // y.
    EXPECT_NEAR(a->_banner->position().y, (-100.0f + rest) / 2, 3.0f);
    EXPECT_EQ(a->_label->position(), engine::Point(180.0f, a->_banner->position().y));
    EXPECT_EQ(a->_icon->position(), engine::Point(99.0f, a->_banner->position().y));
    EXPECT_EQ(a->_banner->getOpacity(), 255);
    run(0.5f);
    EXPECT_EQ(a->_noticeState, 1);
    EXPECT_EQ(a->_banner->position(), engine::Point(100.0f, rest));
    // Counted from the start of the notice, 46 frames have run before this line and 202 after it,
    // about 3.4 s, which is still inside the hold. At 220 frames the banner is sliding out, and at
    // 256, about 4.3 s, it has gone.
    run(2.6f);
    EXPECT_EQ(a->_noticeState, 1) << "held for three seconds";
    run(0.3f);
    EXPECT_EQ(a->_noticeState, 2);
    run(0.6f);
    EXPECT_EQ(a->_noticeState, -1);
    EXPECT_FALSE(a->_banner->isVisible());
    EXPECT_EQ(a->_banner->getOpacity(), 0);
    EXPECT_FALSE(a->_label->isVisible());
    EXPECT_FALSE(a->_icon->isVisible());

    // Reported again: nothing more to show, report or save.
    std::filesystem::remove(_files->writable() + "achievements");
    // The file was removed beforehand, so a second save would show up as a file that exists again.
    a->Stelle50();
    run(1.0f);
    EXPECT_EQ(a->_noticeState, -1);
    EXPECT_EQ(_calls.size(), 1u);
    EXPECT_EQ(writable("achievements"), "<missing>");
}

TEST_F(AchievementsTest, EachAchievementShowsAPictureOfItsOwn) {
    Achievements* a = start();
    std::vector<engine::Rect> frames;
    for (int id = 0; id < kAchievementCount; ++id) {
        // The picture is set within this call, so no frame has to run before the icon's rectangle
        // is read.
        a->ShowAchievement(static_cast<AchievementsID>(id), 100.0, false);
        const engine::Rect frame = a->_icon->frame();
        EXPECT_GT(frame.size.width, 0.0f) << id;
        // Comparing with the rectangles gathered so far covers each pair once, and the message
        // names the later of the two.
        for (const engine::Rect& other : frames) EXPECT_NE(frame, other) << "achievement " << id;
        frames.push_back(frame);
    }
}

TEST_F(AchievementsTest, TwoReachedInOneFrameShowOneAfterTheOther) {
    Achievements* a = start();
    a->Stelle3();
    a->FirstExplosion();
    run(kFrame);
    EXPECT_EQ(a->_current, kAchievementThreeStars);
    // The second id is not submitted along with the first, although both were reached before this
    // frame; it is in the list once its own banner has started.
    EXPECT_EQ(_calls, std::vector<std::string>{"submit 17323"});
    run(4.0f);
    EXPECT_EQ(a->_current, kAchievementThreeStars) << "the second waits for the first banner to leave";
    // The first banner is still current after 241 frames, and six more are enough for the second
    // to take over.
    run(0.1f);
    EXPECT_EQ(a->_current, kAchievementFirstExplosion);
    EXPECT_EQ(a->_noticeState, 0);
    EXPECT_EQ(_calls, (std::vector<std::string>{"submit 17323", "submit 17327"}));
    EXPECT_EQ(a->_entries[kAchievementThreeStars].completion, 100);
    EXPECT_EQ(a->_entries[kAchievementFiftyStars].completion, 0);
}

TEST_F(AchievementsTest, OnlyAWholeVersionTwoFileIsLoaded) {
    const std::vector<int32_t> shown = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<int32_t> progress = {1, 0, 0, 1, 0, 0, 2, 80, 1, 0};
    struct Case {
        const char* what;
        std::string bytes;
        bool loaded;
    };
    const std::string whole = stateFile(2, shown, progress);
    // The short case keeps 60 of the 86 bytes: the header and all ten flags end at byte 46, and
    // the cut falls inside the progress values. The five-byte case stops just before the version.
    const Case cases[] = {
        {"version 2", whole, true},
        {"longer than needed", whole + "tail", true},
        {"version 3", stateFile(3, shown, progress), false},
        {"foreign marker", "UBX " + whole.substr(4), false},
        {"cut short", whole.substr(0, 60), false},
        {"five bytes", std::string("UBK \0", 5), false},
    };
    for (const Case& c : cases) {
        // Written before start(), because the state is loaded during creation.
        putWritable("achievements", c.bytes);
        Achievements* a = start();
        if (c.loaded) {
            EXPECT_EQ(std::vector<int32_t>(a->_shown, a->_shown + 10), shown) << c.what;
            // The file holds 80 for this achievement, and loading brings it down to 50.
            EXPECT_EQ(a->_progress[kAchievementFiftyStars], 50) << c.what << ": clamped to the target";
            EXPECT_EQ(a->_entries[kAchievementArea5].completion, 100) << c.what;
            EXPECT_EQ(a->_entries[kAchievementThreeStars].completion, 0) << c.what;
            // Reached but never shown (the game ended first): shown at this start.
            run(kFrame);
            // Its flag in the file is 0 while its progress has reached the target, so the first
            // update shows it without a new call to Stelle50().
            EXPECT_EQ(a->_current, kAchievementFiftyStars) << c.what;
        } else {
            // Loading is all or nothing: the flags stay zero even in the short case, whose flags
            // are complete.
            EXPECT_EQ(std::vector<int32_t>(a->_shown, a->_shown + 10), std::vector<int32_t>(10, 0)) << c.what;
            EXPECT_EQ(std::vector<int32_t>(a->_progress, a->_progress + 10), std::vector<int32_t>(10, 0)) << c.what;
        }
        EXPECT_STREQ(a->_entries[kAchievementFullArea].id, "17329");
        // The next case needs a fresh object, as the state is read only when one is created; the
        // pointer from this round is dead afterwards.
        Achievements::destroy();
    }
}

TEST_F(AchievementsTest, RefusalsWaitInTheRetryFiles) {
    MyDirector director("MY DIRECTORY", kSceneRegistry);
    // The error event carries no score, so what goes into the retry file is the total held in the
    // game data.
    MyDirector::getGameData()->_totalPoints = 4321;
    start();
    manager::SocialLeaderboardReportError()->dispatch(0.0f);
    manager::SocialAchievementError()->dispatch(std::string("17323"));
    EXPECT_EQ(writable("leaderboardsafe"), bytesOf({4321}));
    EXPECT_EQ(writable("achievemetssafe"), bytesOf({1}) + record("17323"));

    // The id is already listed and is not added again, so the two errors that follow leave a count
    // of 2 rather than 3. The unlock event adds nothing and removes nothing.
    manager::SocialAchievementError()->dispatch(std::string("17323"));
    manager::SocialAchievementError()->dispatch(std::string("17311"));
    manager::SocialAchievementUnlock()->dispatch(std::string("17315"));
    EXPECT_EQ(writable("achievemetssafe"), bytesOf({2}) + record("17323") + record("17311"));

    manager::SocialLeaderboardReportDone()->dispatch(0.0f);
    // After a successful report the score is replaced by -1, which the login test shows is not
    // sent again.
    EXPECT_EQ(writable("leaderboardsafe"), bytesOf({-1}));
}

TEST_F(AchievementsTest, LoginReplaysTheRetryFilesWithoutChangingThem) {
    struct Case {
        const char* what;
        std::string score;
        std::string ids;
        std::vector<std::string> calls;
    };
    // Scores of -1 and 0 are not replayed, and neither is a file too short to hold one value. A
    // count of 5 over two whole records and one stray byte gives two submissions, so the count is
    // limited by the records really there, and a negative count gives none.
    const Case cases[] = {
        {"both pending",
         bytesOf({4321}),
         bytesOf({2}) + record("17323") + record("17311"),
         {"score 5213 4321", "submit 17323", "submit 17311"}},
        {"count beyond the records",
         bytesOf({-1}),
         bytesOf({5}) + record("17323") + record("17311") + "x",
         {"submit 17323", "submit 17311"}},
        {"negative count", bytesOf({0}), bytesOf({-3}) + record("17323"), {}},
        {"short files", "\x01\x02", "\x01", {}},
    };
    Achievements* a = start();
    for (const Case& c : cases) {
        putWritable("leaderboardsafe", c.score);
        putWritable("achievemetssafe", c.ids);
        _calls.clear();
        // The replay goes out within the dispatch itself, with no frame run, and raises no banner.
        manager::SocialConnected()->dispatch(0.0f);
        EXPECT_EQ(_calls, c.calls) << c.what;
        EXPECT_EQ(writable("leaderboardsafe"), c.score) << c.what;
        EXPECT_EQ(writable("achievemetssafe"), c.ids) << c.what;
    }
    EXPECT_EQ(a->_noticeState, -1);
}

TEST_F(AchievementsTest, TheDesktopServiceRefusingFillsTheRetryFilesAndAcceptingEmptiesThem) {
    MyDirector director("MY DIRECTORY", kSceneRegistry);
    MyDirector::getGameData()->_totalPoints = 990;
    Achievements* a = start();
    // The fixture's recorders must go, so that the calls reach the desktop shell and get real
    // answers.
    bridge()->removeAllHandlers();
    {
        // The block ends the refusing shell's life before the accepting one is made.
        host::DesktopShellOptions refusing;
        refusing.refuse = true;
        host::DesktopShell shell(refusing);
        a->FirstExplosion();
        run(kFrame);
        frw::platform::SocialSystem_LeaderboardReportScore(990, "5213");
        // Answers are held until this call, so both refusals reach the retry files here.
        shell.deliverAnswers();
    }
    EXPECT_EQ(writable("leaderboardsafe"), bytesOf({990}));
    EXPECT_EQ(writable("achievemetssafe"), bytesOf({1}) + record("17327"));

    host::DesktopShell shell(host::DesktopShellOptions{});
    frw::platform::SocialSystem_Connect();
    // The first delivery brings the connection, which replays the retry files; the second brings
    // the answers to those replayed calls. With only one, the score would still be waiting.
    shell.deliverAnswers();
    shell.deliverAnswers();
    EXPECT_EQ(writable("leaderboardsafe"), bytesOf({-1}));
    EXPECT_EQ(writable("achievemetssafe"), bytesOf({1}) + record("17327")) << "the list only grows";
}

// Counts the pixels of rows [top, bottom) of the 640 x 960 window that are not the black background.
int litPixels(const engine::Renderer* renderer, int top, int bottom) {
    const std::vector<uint8_t> pixels = renderer->readPixels();
    int lit = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Pixels take four bytes each, row by row, so row 1, column 2 starts at (640 + 2) * 4
            // = 2568. The check against the size makes an empty or short buffer count as unlit
            // instead of being read past its end.
            const std::size_t at = (static_cast<std::size_t>(y) * 640 + x) * 4;
            if (at + 2 < pixels.size() && pixels[at] + pixels[at + 1] + pixels[at + 2] > 60) ++lit;
        }
    }
    return lit;
}

TEST_F(AchievementsTest, TheBannerSlidesInHoldsAndSlidesOutOnScreen) {
    host::HeadlessRunner runner(640, 960);
    ASSERT_TRUE(runner.isReady());
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Achievements* a = start();
    scene->addChild(a, 2000);
    a->AddStars();
    struct Shot {
        float at;
        int topBar = 0;
        int below = 0;
    };
    // At sixty frames a second these fall on frames 6, 18, 120 and 270, the last being the final
    // frame of the run.
    std::vector<Shot> shots = {{0.1f}, {0.3f}, {2.0f}, {4.5f}};
    const auto frames = static_cast<unsigned long>(4.5f / kFrame + 0.5f);
    runner.run(frames, [&](unsigned long done) {
        // The test steps the achievements itself here, once per frame of the runner.
        a->Update(kFrame);
        for (Shot& shot : shots) {
            if (done != static_cast<unsigned long>(shot.at / kFrame + 0.5f)) continue;
            // The top 50 units (score, clock, pause button) and the 60 below them.
            shot.topBar = litPixels(runner.getRenderer(), 0, 100);
            shot.below = litPixels(runner.getRenderer(), 100, 220);
        }
    });
    // Still above the top edge at 0.1 s, passing the top bar at 0.3 s, resting
    // below it at 2 s with the bar left clear, gone at 4.5 s.
    EXPECT_EQ(shots[0].topBar + shots[0].below, 0);
    EXPECT_GT(shots[1].topBar, 2000);
    EXPECT_EQ(shots[2].topBar, 0);
    // Two pixels make one unit, so a banner resting with its upper edge at 80 units begins at row
    // 160, inside the strip of rows 100 to 219.
    EXPECT_GT(shots[2].below, 20000);
    EXPECT_EQ(shots[3].topBar + shots[3].below, 0);
    // TearDown destroys the achievements, so they are taken off the scene first.
    scene->removeChild(a, false);
}

}  // namespace
