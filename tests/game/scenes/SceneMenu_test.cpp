/*
 * Plays the menu scene by tapping screen positions and running frames, then checks the scene's
 * state, its buttons, the files it writes and the platform methods it calls. SetUp() installs
 * handlers that record those calls in _calls, while visitMenu() enters the scene and press()
 * delivers a tap. The director and the written files live on between visits within a test, so a
 * later visit sees what an earlier one left behind. Tests that are not about the review request
 * call noReviewRequest() before their first visit, as the request would otherwise appear on some
 * visits and take over the menu.
 */
#include "game/scenes/SceneMenu.h"

#include "audio/headless/NullOutput.h"
#include "engine/director/Director.h"
#include "engine/platform/StaticMethodBridge.h"
#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/menuext.h"
#include "frw/snd/manager.h"
#include "game/GameData.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneMenuButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::BridgeValue;
using frw::res::gui::button;

constexpr const char* kPlatform = "com/quillon/platform/Platform";

frw::core::scene* createIntro() { return new frw::core::scene("SceneIntro"); }
frw::core::scene* createWorldMap() { return new frw::core::scene("SceneWorldMap"); }
frw::core::scene* createIntroSafe() { return new frw::core::scene("SceneIntroSafe"); }

// The menu and bare stand-ins for the scenes it leads to.
const frw::core::SceneDefinition kRegistry[] = {{"SceneMenu", SceneMenu::createit_},
                                                {"SceneIntro", createIntro},
                                                {"SceneWorldMap", createWorldMap},
                                                {"SceneIntroSafe", createIntroSafe},
                                                {nullptr, nullptr}};

// Button centres, layout units.
constexpr float kPlay[] = {160.0f, 332.0f};
constexpr float kOptions[] = {81.0f, 356.0f};
constexpr float kSocial[] = {260.0f, 328.0f};
constexpr float kPost[] = {200.0f, 400.0f};
constexpr float kMoreGames[] = {145.0f, 410.0f};
constexpr float kExit[] = {40.0f, 400.0f};
// The five positions from here to kIntro belong to the options, which take no taps until kOptions
// has been pressed. Achievements and mail lie close to either side of the play button's centre, so
// the group on show decides what a tap there does.
constexpr float kAchievements[] = {129.0f, 344.0f};
constexpr float kMail[] = {191.0f, 344.0f};
constexpr float kSound[] = {270.0f, 385.0f};
constexpr float kBack[] = {24.0f, 311.0f};
constexpr float kIntro[] = {60.0f, 385.0f};
constexpr float kExitYes[] = {100.0f, 270.0f};
constexpr float kExitNo[] = {220.0f, 270.0f};
// This point lies over the login button at kSocial, which lets a test check that the request keeps
// its taps to itself.
constexpr float kReviewYes[] = {240.0f, 350.0f};
constexpr float kReviewNo[] = {80.0f, 350.0f};

// The whole game over the menu's registry, with the shell's methods answered
// by recorders and the social service logged in or not as a test says.
class SceneMenuTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        switchAsTheGame();
        // The bridge is a singleton, so handlers left by an earlier test would otherwise still
        // answer here.
        bridge()->removeAllHandlers();
        for (const char* method :
             {"SocialSystem_Connect", "SocialSystem_ShowDashboard", "SocialSystem_AchievementsShow",
              "SocialSystem_FacebookPost", "System_ChartboostShowMoreGames"}) {
            record(method, "()V");
        }
        record("OpenUrl", "(Ljava/lang/String;)V");
        record("System_SendMail", "(Ljava/lang/String;)V");
        // The handler reads _loggedIn at the moment of the call, so a test can change the login
        // state in the middle of a visit.
        bridge()->setHandler(kPlatform, "SocialSystem_IsConnectedAndLogged", "()Z",
                             [this](const std::vector<BridgeValue>&) { return BridgeValue(_loggedIn); });
    }
    void TearDown() override {
        // The handlers point into this fixture, through this and through references into _calls,
        // so they must leave the bridge before the fixture is destroyed.
        bridge()->removeAllHandlers();
        frw::platform::OS_ClearSystemProperties();
        SceneFixture::TearDown();
    }
    static engine::StaticMethodBridge* bridge() { return engine::StaticMethodBridge::getInstance(); }

    void record(const char* method, const char* signature) {
        // The handler keeps a reference to this map entry. Adding other methods to a std::map does
        // not move it, but clearing the map destroys it, after which the method must be recorded
        // again.
        auto& seen = _calls[method];
        bridge()->setHandler(kPlatform, method, signature, [&seen](const std::vector<BridgeValue>& args) {
            seen.push_back(args);
            return BridgeValue();
        });
    }
    size_t calls(const char* method) { return _calls[method].size(); }

    // A visit of the menu, run until its entrance has begun.
    void visitMenu() {
        // Only a test's first visit starts the game; later ones keep the running director. A test
        // that needs data() before its first visit calls start() itself.
        if (!director()) start(kRegistry);
        enter("SceneMenu");
        // The current scene is checked first because it may not be the menu yet while the director
        // is still switching.
        runUntil([] { return current<SceneMenu>() && current<SceneMenu>()->_state != SceneMenu::kStateEntering; });
        ASSERT_NE(menu(), nullptr);
    }
    // Marks the review as given, so that the request stays away.
    void noReviewRequest() { std::ofstream(writable() + "reviewdone", std::ios::binary) << "done"; }
    static SceneMenu* menu() { return current<SceneMenu>(); }

    // Taps a button and runs the frames that deliver its message and let the
    // scene act on it; a scene change asked for is still pending.
    void press(const float (&at)[2]) {
        tap(at[0], at[1]);
        frames(2);
    }

    static bool takesTaps(button* b) { return b->_enabled && b->isVisible(); }
    // Reads a little-endian int: the bytes FE FF FF FF give -2. The top byte is shifted as
    // unsigned, since a set high bit would not fit a signed int. A missing file leaves the zeros
    // in place and reads as 0, so a result of 0 does not prove that the file exists.
    static int readCounter(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        unsigned char bytes[4] = {};
        in.read(reinterpret_cast<char*>(bytes), 4);
        return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<unsigned>(bytes[3]) << 24);
    }
    // The loudest sample mixed in the last frame.
    static int loudness() {
        const std::vector<int16_t>& samples = frw::snd::manager::getInstance()->nullOutput()->samples();
        int peak = 0;
        // The magnitude is taken as an int because that of the lowest sample, -32768, does not fit
        // int16_t. A buffer without samples gives 0, the same as silence.
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    bool _loggedIn = false;
    // Argument lists by method name, one per call in the order they came. Asking calls() about an
    // unknown method adds an empty entry and returns 0.
    std::map<std::string, std::vector<std::vector<BridgeValue>>> _calls;
};

TEST_F(SceneMenuTest, FirstPlayShowsTheIntroLaterPlaysGoToTheMapWithTheIntroOffered) {
    noReviewRequest();
    visitMenu();
    EXPECT_EQ(menu()->_introButton, nullptr);
    EXPECT_EQ(menu()->_optionsGroup.size(), 5u);
    press(kPlay);
    EXPECT_EQ(nextScene(), "SceneIntro");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
    EXPECT_TRUE(writableFileExists("intro"));
    EXPECT_EQ(menu()->_state, SceneMenu::kStateLeaving);
    // The director may name the new scene while the old one is still being taken down, so the wait
    // also covers the menu's removal and the clearing of its static button pointers.
    runUntil([] { return director()->_sceneName == "SceneIntro" && !current<SceneMenu>() && !SceneMenu::_buttonPlay; },
             3 * scenetest::kFramesPerSecond);
    EXPECT_EQ(director()->_sceneName, "SceneIntro");
    EXPECT_EQ(SceneMenu::_buttonPlay, nullptr) << "the class-wide buttons go with the scene";

    visitMenu();
    // The first play left the intro file behind; this visit adds a sixth button at the end of the
    // options, and play skips the intro.
    ASSERT_NE(menu()->_introButton, nullptr);
    EXPECT_EQ(menu()->_optionsGroup.back(), menu()->_introButton);
    press(kPlay);
    EXPECT_EQ(nextScene(), "SceneWorldMap");
    settle();
    EXPECT_EQ(director()->_sceneName, "SceneWorldMap");

    visitMenu();
    press(kOptions);
    press(kIntro);
    EXPECT_EQ(nextScene(), "SceneIntroSafe");
}

TEST_F(SceneMenuTest, TheSoundFlagChoosesTheButtonAndTheVolumeAndTheSwitchIsSaved) {
    noReviewRequest();
    start(kRegistry);
    for (const unsigned char flag : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "sound flag " << int(flag));
        data()->_soundOn = flag;
        visitMenu();
        EXPECT_EQ(SceneMenu::_buttonSoundOff->isVisible(), flag == 0);
        EXPECT_EQ(SceneMenu::_buttonSoundOn->isVisible(), flag == 1);
        frame();
        // With the sound off the music still plays, only at no volume. That is why isPlay() holds
        // for both flags and the loudness of the mixed samples has to tell them apart.
        EXPECT_TRUE(frw::snd::manager::getInstance()->isPlay(kSoundMenuMusic));
        EXPECT_EQ(loudness() > 0, flag == 1);

        press(kOptions);
        press(kSound);
        EXPECT_EQ(data()->_soundOn, flag == 0 ? 1 : 0);
        // A fresh GameData loaded from storage shows that the switch was saved and not only
        // changed in memory.
        GameData saved;
        saved.load();
        EXPECT_EQ(saved._soundOn, data()->_soundOn);
        EXPECT_EQ(SceneMenu::_buttonSoundOn->isVisible(), flag == 0);
        frame();
        EXPECT_EQ(loudness() > 0, flag == 0);
        data()->_soundOn = flag;
        enter("SceneWorldMap");
    }
}

TEST_F(SceneMenuTest, AchievementsAndPanelNeedALoginFirst) {
    noReviewRequest();
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(testing::Message() << "logged in " << loggedIn);
        // Clearing destroys the lists the handlers write to, so the three methods this test
        // triggers are recorded again before the visit.
        _calls.clear();
        record("SocialSystem_Connect", "()V");
        record("SocialSystem_AchievementsShow", "()V");
        record("SocialSystem_ShowDashboard", "()V");
        _loggedIn = loggedIn;
        visitMenu();
        EXPECT_EQ(SceneMenu::_buttonSwarmOn->isVisible(), loggedIn);
        EXPECT_EQ(SceneMenu::_buttonSwarmOff->isVisible(), !loggedIn);

        press(kSocial);
        EXPECT_EQ(calls("SocialSystem_Connect"), loggedIn ? 0u : 1u);
        // The connect call comes within the two frames of press(), but the dashboard gets 60
        // frames to open before it is checked.
        frames(60);
        EXPECT_EQ(calls("SocialSystem_ShowDashboard"), loggedIn ? 1u : 0u);
        EXPECT_EQ(menu()->_state, SceneMenu::kStateIdle);

        press(kOptions);
        press(kAchievements);
        // The count runs on from the press on kSocial: logged out, each of the two presses asks
        // for a connection, which makes 2.
        EXPECT_EQ(calls("SocialSystem_Connect"), loggedIn ? 0u : 2u);
        EXPECT_EQ(takesTaps(SceneMenu::_buttonMail), !loggedIn) << "waiting for the achievements";
        frames(60);
        EXPECT_EQ(calls("SocialSystem_AchievementsShow"), loggedIn ? 1u : 0u);
        EXPECT_TRUE(takesTaps(SceneMenu::_buttonMail));
        EXPECT_EQ(menu()->_state, SceneMenu::kStateIdle);
        enter("SceneWorldMap");
    }
}

TEST_F(SceneMenuTest, TheLoginButtonFollowsTheServicesAnswers) {
    noReviewRequest();
    visitMenu();
    using frw::callback::manager;
    struct Step {
        manager* answer;
        bool onShown;
        bool takesTaps;
    };
    // The order matters, since each answer acts on the state the last one left. A started login
    // keeps the button on show and only stops its taps: the off button in the first row, the on
    // button in the fourth, after the connection.
    const Step steps[] = {
        {manager::SocialLoginStarted(), false, false}, {manager::SocialLoginCancel(), false, true},
        {manager::SocialConnected(), true, true},      {manager::SocialLoginStarted(), true, false},
        {manager::SocialLogout(), false, true},
    };
    for (const Step& step : steps) {
        step.answer->dispatch();
        button* shown = step.onShown ? SceneMenu::_buttonSwarmOn : SceneMenu::_buttonSwarmOff;
        button* hidden = step.onShown ? SceneMenu::_buttonSwarmOff : SceneMenu::_buttonSwarmOn;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(shown->_enabled, step.takesTaps);
    }
}

TEST_F(SceneMenuTest, OptionsReplaceTheMainGroupAndBackBringsItAgain) {
    noReviewRequest();
    visitMenu();
    // After the entrance, which keeps the login button taking taps while it runs.
    frames(scenetest::kFramesPerSecond / 2);
    SceneMenu* scene = menu();
    // True as soon as one button of the group takes taps, so a false result covers the whole
    // group.
    const auto groupTakesTaps = [](const std::vector<button*>& group) {
        return std::any_of(group.begin(), group.end(), [](button* b) { return takesTaps(b); });
    };
    EXPECT_TRUE(scene->_mainShown);
    EXPECT_FALSE(scene->_optionsShown);
    EXPECT_FALSE(groupTakesTaps(scene->_optionsGroup));

    press(kOptions);
    EXPECT_TRUE(scene->_optionsShown);
    EXPECT_FALSE(scene->_mainShown);
    EXPECT_FALSE(groupTakesTaps(scene->_mainGroup));
    EXPECT_EQ(SceneMenu::_buttonMail->getOpacity(), 255);
    EXPECT_EQ(SceneMenu::_buttonPlay->getOpacity(), 0);
    press(kPlay);
    EXPECT_EQ(nextScene(), "") << "play is not offered under the options";

    // The service's answer changes while the options are open, with no callback sent, so only a
    // fresh query on the way back can bring up the on button.
    _loggedIn = true;
    press(kBack);
    EXPECT_TRUE(scene->_mainShown);
    EXPECT_FALSE(scene->_optionsShown);
    EXPECT_FALSE(groupTakesTaps(scene->_optionsGroup));
    EXPECT_EQ(SceneMenu::_buttonPlay->getOpacity(), 255);
    EXPECT_TRUE(takesTaps(SceneMenu::_buttonSwarmOn)) << "back shows the service's login state";
    EXPECT_FALSE(SceneMenu::_buttonSwarmOff->isVisible());
}

TEST_F(SceneMenuTest, TheExitQuestionClosesOnNoAndQuitsOnYes) {
    noReviewRequest();
    visitMenu();
    frw::res::gui::menuext* question = SceneMenu::_exitMenu;
    EXPECT_FALSE(question->isShow());
    EXPECT_FALSE(SceneMenu::_buttonExitYes->_enabled);

    press(kExit);
    // The main buttons stop taking taps at once, while the question gets 30 frames to come in
    // before its own buttons are pressed.
    EXPECT_FALSE(takesTaps(SceneMenu::_buttonPlay));
    frames(30);
    EXPECT_TRUE(question->isShow());
    EXPECT_TRUE(SceneMenu::_buttonExitNo->_enabled);
    press(kExitNo);
    frames(30);
    EXPECT_FALSE(question->isShow());
    EXPECT_TRUE(takesTaps(SceneMenu::_buttonPlay));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());

    press(kExit);
    frames(30);
    press(kExitYes);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(SceneMenuTest, TheReviewRequestComesOnEverySecondVisitUntilAccepted) {
    const std::string store = frw::platform::settings::getInstance()->storeLink();
    // The stored counter goes 0 to 1 on visit 1, and visit 2 shows the request and sets it back to
    // 0. Visits 3 and 4 repeat this, and accepting on visit 4 ends the requests for visits 5 to 7.
    const bool expected[] = {false, true, false, true, false, false, false};
    for (int visit = 1; visit <= 7; ++visit) {
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        visitMenu();
        const bool shown = menu()->_requestReview != nullptr;
        EXPECT_EQ(shown, expected[visit - 1]);
        EXPECT_EQ(menu()->_state, shown ? SceneMenu::kStateReview : SceneMenu::kStateIdle);
        if (visit == 2) {
            // The counter is already back at 0 while the request is still open, so the reset does
            // not depend on the answer.
            EXPECT_EQ(readCounter(writable() + "reviewcounter"), 0);
            press(kReviewNo);
            EXPECT_EQ(menu()->_requestReview, nullptr);
            EXPECT_FALSE(writableFileExists("reviewdone"));
        }
        if (visit == 3) {
            EXPECT_EQ(readCounter(writable() + "reviewcounter"), 1);
        }
        if (visit == 4) {
            // Over the login button, which lies under the yes button.
            frames(60);
            press(kReviewYes);
            EXPECT_EQ(menu()->_requestReview, nullptr);
            EXPECT_EQ(calls("SocialSystem_Connect"), 0u);
            ASSERT_EQ(calls("OpenUrl"), 1u);
            EXPECT_EQ(_calls["OpenUrl"][0], (std::vector<BridgeValue>{store}));
            EXPECT_EQ(readCounter(writable() + "reviewdone"), 4);
        }
        enter("SceneWorldMap");
    }
}

TEST_F(SceneMenuTest, AStoredCounterOfAnyValueStillCountsVisits) {
    struct Case {
        int stored;
        bool shown;
        int written;
    };
    // A stored value above zero shows the request and writes 0; any other value is raised by one,
    // so -3 becomes -2 and shows nothing. The largest int must take the first path, as adding one
    // to it would overflow.
    const Case cases[] = {{0, false, 1}, {1, true, 0}, {2147483647, true, 0}, {-3, false, -2}};
    start(kRegistry);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        frw::file::manager* files = frw::file::manager::getInstance();
        frw::file::StreamFile* out = files->open("reviewcounter", "wb", nullptr, 16);
        out->write_int(c.stored);
        // The file is closed before the visit so that the scene reads this value and not the one
        // the previous case left.
        files->close(out);
        visitMenu();
        EXPECT_EQ(menu()->_requestReview != nullptr, c.shown);
        EXPECT_EQ(readCounter(writable() + "reviewcounter"), c.written);
        enter("SceneWorldMap");
    }
}

TEST_F(SceneMenuTest, TheMusicStartsAgainFiveSecondsAfterItEndsExceptUnderTheReviewRequest) {
    frw::snd::manager* sound = frw::snd::manager::getInstance();
    // The order of the two values matters: with no review given, the first visit only counts and
    // the second brings the request.
    for (const bool underRequest : {false, true}) {
        SCOPED_TRACE(testing::Message() << "under the request " << underRequest);
        visitMenu();
        ASSERT_EQ(menu()->_requestReview != nullptr, underRequest);
        // Stopping the music by hand stands for the track running out. It must stay silent through
        // 4 s, and the next second plus five frames carries the wait just past the 5 s mark.
        sound->stop(kSoundMenuMusic);
        frames(4 * scenetest::kFramesPerSecond);
        EXPECT_FALSE(sound->isPlay(kSoundMenuMusic));
        frames(scenetest::kFramesPerSecond + 5);
        EXPECT_EQ(sound->isPlay(kSoundMenuMusic), !underRequest);
        enter("SceneWorldMap");
        EXPECT_FALSE(sound->isPlay(kSoundMenuMusic)) << "leaving stops the music";
    }
}

TEST_F(SceneMenuTest, PostMailAndMoreGamesReachTheShell) {
    noReviewRequest();
    frw::platform::OS_SetSystemProperty("ro.product.manufacturer", "Acme");
    frw::platform::OS_SetSystemProperty("ro.product.model", "Rocket 3");
    visitMenu();
    const std::string store = frw::platform::settings::getInstance()->storeLink();

    press(kPost);
    EXPECT_EQ(calls("SocialSystem_FacebookPost"), 1u);
    const std::string description = frw::platform::SocialSystem_FacebookPostText(frw::platform::kPostDescription);
    EXPECT_NE(description.find("Acme/Rocket 3"), std::string::npos) << description;
    // A percent sign left in the text would mean that a placeholder was not filled in.
    EXPECT_EQ(description.find('%'), std::string::npos) << description;
    EXPECT_EQ(frw::platform::SocialSystem_FacebookPostText(frw::platform::kPostApplicationLink), store);

    press(kMoreGames);
    EXPECT_EQ(calls("System_ChartboostShowMoreGames"), 1u);

    // Mail belongs to the options group, so that group has to be opened before the tap can reach
    // it.
    press(kOptions);
    press(kMail);
    ASSERT_EQ(calls("System_SendMail"), 1u);
    EXPECT_EQ(_calls["System_SendMail"][0], (std::vector<BridgeValue>{"Please check out this great game!\n" + store}));
}

}  // namespace
