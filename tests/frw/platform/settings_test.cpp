/*
 * Checks how the settings singleton combines its built-in values with a file from the package: the
 * built-in values answer when the file is absent, and usable entries of the file replace them one
 * by one. The instance is destroyed around each test and built again by getInstance, so the
 * sandbox and any file in it must be in place before that first call.
 */
#include "frw/platform/settings.h"

#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

using frw::platform::settings;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { settings::destroy(); }
    void TearDown() override { settings::destroy(); }
};

TEST_F(SettingsTest, WithoutTheFileTheShippedValuesApply) {
    testsupport::FileSandbox files;
    settings* s = settings::getInstance();
    EXPECT_EQ(s->leaderboardId(), "5213");
    EXPECT_EQ(s->facebookAppId(), "318457295064112");
    EXPECT_EQ(s->achievementId(0), "17311");
    EXPECT_EQ(s->achievementId(9), "17329");
    // Valid indexes run from 0 to 9; one step outside on either side gives an empty id.
    EXPECT_EQ(s->achievementId(10), "");
    EXPECT_EQ(s->achievementId(-1), "");
    EXPECT_EQ(s->storeLink(), "market://details?id=com.quillon.fizzlecrate");
}

TEST_F(SettingsTest, BadValuesInTheFileKeepTheirDefaults) {
    testsupport::FileSandbox files;
    // Usable entries sit beside refused ones: an empty link, an id with letters, a negative id,
    // index 10 and an entry with no index. One bad entry must not cost the good ones around it.
    testsupport::writeFile(files.package() + "common/settings.xml",
                           "<settings><store link=\"market://x\"/><picture link=\"\"/>"
                           "<socialnetwork appid=\"12ab\"/><leaderboard id=\"7777\"/>"
                           "<achievements><achievement index=\"3\" id=\"40001\"/>"
                           "<achievement index=\"10\" id=\"1\"/><achievement index=\"4\" id=\"-5\"/>"
                           "<achievement id=\"2\"/></achievements></settings>");
    settings* s = settings::getInstance();
    EXPECT_EQ(s->storeLink(), "market://x");
    EXPECT_EQ(s->pictureLink(), "https://narwell.example/fizzlecrate/result.png");
    EXPECT_EQ(s->facebookAppId(), "318457295064112");
    EXPECT_EQ(s->leaderboardId(), "7777");
    EXPECT_EQ(s->achievementId(3), "40001");
    EXPECT_EQ(s->achievementId(4), "17319");
    // The entry without an index must not count as index 0, or id 2 would show up here.
    EXPECT_EQ(s->achievementId(0), "17311");
    // Broken XML makes read return false and leaves the values loaded earlier in force.
    EXPECT_FALSE(s->read("<settings"));
    EXPECT_EQ(s->leaderboardId(), "7777");
}

TEST_F(SettingsTest, ThePackagesFileMatchesTheDefaults) {
    testsupport::FileSandbox files;
    const std::string shipped =
        testsupport::FileSandbox::contents(testsupport::packageDir() + "/iphone/common/settings.xml");
    ASSERT_NE(shipped, "<missing>");
    settings* s = settings::getInstance();
    // This has to be a copy, because read changes the singleton in place and the comparison would
    // otherwise be with itself.
    const settings defaults = *s;
    ASSERT_TRUE(s->read(shipped.c_str()));
    EXPECT_EQ(s->leaderboardId(), defaults.leaderboardId());
    EXPECT_EQ(s->facebookAppId(), defaults.facebookAppId());
    EXPECT_EQ(s->storeLink(), defaults.storeLink());
    EXPECT_EQ(s->pictureLink(), defaults.pictureLink());
    EXPECT_EQ(s->_achievementIds, defaults._achievementIds);
}

}  // namespace
