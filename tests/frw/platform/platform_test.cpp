/*
 * Exercises the platform functions with no real shell behind them: a test registers recording
 * handlers on the static-method bridge, calls the functions and compares the arguments that
 * arrived. Other tests read values kept on the native side, such as post texts, system properties
 * and the device type. The bridge and the director are shared by the whole process, so the fixture
 * clears them between tests, and a handler has to be registered before the call it is meant to
 * see.
 */
#include "frw/platform/platform.h"

#include "engine/director/Director.h"
#include "engine/platform/StaticMethodBridge.h"
#include "frw/dsp/screen.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace p = frw::platform;
using engine::BridgeValue;

constexpr const char* kPlatform = "com/quillon/platform/Platform";

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { bridge()->removeAllHandlers(); }
    void TearDown() override {
        bridge()->removeAllHandlers();
        p::OS_ClearSystemProperties();
        engine::Director::reset();
    }
    static engine::StaticMethodBridge* bridge() { return engine::StaticMethodBridge::getInstance(); }

    // Records the arguments of every call of a method.
    std::vector<std::vector<BridgeValue>>& record(const char* method, const char* signature) {
        // A std::map does not move its elements, so this reference stays valid for the handler
        // while further methods are recorded. The handler writes through it, which is why TearDown
        // removes the handlers before _calls goes away with the fixture.
        auto& seen = _calls[method];
        bridge()->setHandler(kPlatform, method, signature, [&seen](const std::vector<BridgeValue>& args) {
            seen.push_back(args);
            return BridgeValue();
        });
        return seen;
    }

    std::map<std::string, std::vector<std::vector<BridgeValue>>> _calls;
};

// Smallest concrete screen, with both ratios fixed at 1. The device type test needs one to exist,
// since it expects 0 before a screen has been created.
struct Screen : frw::dsp::screen {
    engine::Point getRatioPosition() override { return {1.0f, 1.0f}; }
    engine::Point getRatioContent() override { return {1.0f, 1.0f}; }
};

TEST_F(PlatformTest, IdTextsReachTheShellAsNumbersWhateverTheyHold) {
    struct Case {
        const char* board;
        int expected;
    };
    // Leading blanks are skipped and reading stops at the first non-digit, so "17abc" gives 17. A
    // text without digits and a null give 0, and a number too large for an int is held at
    // 2147483647.
    const Case cases[] = {
        {"5213", 5213}, {" 42", 42}, {"17abc", 17}, {"abc", 0}, {nullptr, 0}, {"99999999999", 2147483647},
    };
    auto& scores = record("SocialSystem_LeaderboardReportScore", "(II)V");
    auto& submits = record("SocialSystem_AchievementsSubmit", "(I)V");
    for (const Case& c : cases) {
        p::SocialSystem_LeaderboardReportScore(1234, c.board);
        p::SocialSystem_AchievementsSubmit(c.board, 100.0);
    }
    ASSERT_EQ(scores.size(), std::size(cases));
    ASSERT_EQ(submits.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const char* board = cases[i].board ? cases[i].board : "(null)";
        // The id comes first on the bridge although the function takes the score first: (1234,
        // "5213") arrives as {5213, 1234}.
        EXPECT_EQ(scores[i], (std::vector<BridgeValue>{cases[i].expected, 1234})) << board;
        // The 100.0 passed to the submit call does not reach the shell; its signature carries the
        // id alone.
        EXPECT_EQ(submits[i], (std::vector<BridgeValue>{cases[i].expected})) << board;
    }
}

TEST_F(PlatformTest, WithoutTheShellsMethodsCallsDoNothingAndAnswerNothing) {
    EXPECT_FALSE(p::SocialSystem_IsConnectedAndLogged());
    EXPECT_FALSE(p::OpenUrl("https://example.com"));
    EXPECT_EQ(p::System_MemoryTotal(), 0);
    // A handler that returns nothing is enough to turn the answer to true, so the result tells
    // whether the method was there to be called.
    record("OpenUrl", "(Ljava/lang/String;)V");
    EXPECT_TRUE(p::OpenUrl(nullptr));
    EXPECT_EQ(_calls["OpenUrl"].at(0), (std::vector<BridgeValue>{""}));
}

TEST_F(PlatformTest, PostTextsKeepTheirSlotsAndNullsBecomeEmpty) {
    p::SocialSystem_FacebookSetMessage("message", "picture", "caption", "description", "app", nullptr, "text", nullptr);
    // Slot order differs from parameter order: "picture" is the second argument but lands in slot
    // 4, and "app", the fifth, in slot 2. The two nulls end up as empty texts in slots 5 and 7.
    const std::vector<std::string> expected = {"message", "caption", "app", "description", "picture", "", "text", ""};
    for (int slot = 0; slot < p::kPostSlotCount; ++slot) {
        EXPECT_EQ(p::SocialSystem_FacebookPostText(slot), expected[static_cast<std::size_t>(slot)]) << slot;
    }
    EXPECT_EQ(p::SocialSystem_FacebookPostText(-1), "");
    EXPECT_EQ(p::SocialSystem_FacebookPostText(p::kPostSlotCount), "");
    // A second call replaces the earlier texts, so "message" must not survive a null.
    p::SocialSystem_FacebookSetMessage(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(p::SocialSystem_FacebookPostText(p::kPostMessage), "");
}

TEST_F(PlatformTest, DeviceNameJoinsManufacturerAndModel) {
    struct Case {
        const char* manufacturer;
        const char* model;
        const char* expected;
    };
    const Case cases[] = {
        {"Acme", "Rocket 3", "Acme/Rocket 3"},
        {"Acme", "", "Acme/"},
        {"", "Rocket 3", "/Rocket 3"},
        {"", "", "N/A"},
    };
    // No properties at all reads the same as two empty ones. As soon as either part is present the
    // slash stays, even with nothing on one side of it.
    EXPECT_EQ(p::OS_GetDeviceName(), "N/A");
    for (const Case& c : cases) {
        p::OS_SetSystemProperty("ro.product.manufacturer", c.manufacturer);
        p::OS_SetSystemProperty("ro.product.model", c.model);
        EXPECT_EQ(p::OS_GetDeviceName(), c.expected) << c.manufacturer << "|" << c.model;
    }
}

TEST_F(PlatformTest, DeviceTypeFollowsTheScreenWidth) {
    EXPECT_EQ(p::GetDeviceType(), 0);
    // Widths are not rounded to a neighbour: 300 lies between two known widths and still gives 0.
    // 480 and 768 share type 22.
    const std::pair<int, int> cases[] = {{240, 20}, {320, 21}, {480, 22}, {768, 22}, {300, 0}, {200, 0}};
    for (const auto& c : cases) {
        engine::Director::getInstance()->setWindowSize(c.first, 960);
        Screen screen;
        EXPECT_EQ(p::GetDeviceType(), c.second) << c.first;
    }
}

TEST_F(PlatformTest, DocumentFilesLieInTheWritableDirectory) {
    testsupport::FileSandbox files;
    EXPECT_EQ(p::GetDocumentFile("map"), files.writable() + "/map");
    EXPECT_EQ(p::GetBuildVersion(), std::string("1.0"));
}

}  // namespace
