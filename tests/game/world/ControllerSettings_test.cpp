/*
 * Checks how the three controller numbers are read from XML, first from text in memory, then
 * through the search over a writable and a packaged file, and last from the packaged file itself.
 * Each case starts with a new settings object and compares all three values, so a value that
 * should have kept its default is noticed as well.
 */
#include "game/world/ControllerSettings.h"

#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Values {
    double distanceToRun, maxspeed, kSpeed;
};

void expectValues(const ControllerSettings& s, const Values& v) {
    EXPECT_DOUBLE_EQ(s.distanceToRun, v.distanceToRun);
    EXPECT_DOUBLE_EQ(s.maxspeed, v.maxspeed);
    EXPECT_DOUBLE_EQ(s.kSpeed, v.kSpeed);
}

// The order is distanceToRun, maxspeed, kSpeed, as in the tables below. The packaged file is held
// to the same numbers, so a change to one needs the other.
const Values kDefaults = {15.0, 30.0, 0.5};

TEST(ControllerSettingsTest, ReadsTheIphoneAttributesAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* name;
        const char* text;
        bool read;
        Values values;
    };
    // The result tells whether the text parsed, not whether it held values: a lone comment reads
    // as true with defaults, while the unclosed document returns false and its kSpeed of 2 must
    // not stick. 1e999 is too large for a double and counts as not finite.
    const Case cases[] = {
        {"all three", R"(<c><iphone distanceToRun="20" maxspeed="40.5" kSpeed="0.25"/></c>)", true, {20, 40.5, 0.25}},
        {"any root name, one value", R"(<anything><iphone kSpeed="1.5"/></anything>)", true, {15, 30, 1.5}},
        {"first iphone wins", R"(<c><iphone kSpeed="2"/><iphone kSpeed="3"/></c>)", true, {15, 30, 2}},
        {"other devices ignored", R"(<c><ipad kSpeed="9"/></c>)", true, kDefaults},
        {"not numbers", R"(<c><iphone distanceToRun="far" kSpeed=""/></c>)", true, kDefaults},
        {"not finite", R"(<c><iphone distanceToRun="inf" maxspeed="1e999" kSpeed="nan"/></c>)", true, kDefaults},
        {"no root element", "<!-- nothing -->", true, kDefaults},
        {"malformed", R"(<c><iphone kSpeed="2">)", false, kDefaults},
        {"empty", "", false, kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerSettings s;
        EXPECT_EQ(s.loadMemory(c.text, std::string(c.text).size()), c.read);
        expectValues(s, c.values);
    }
}

TEST(ControllerSettingsTest, WritableFileFirstThenThePackageThenDefaults) {
    const std::string good = R"(<c><iphone kSpeed="0.75"/></c>)";
    const std::string packaged = R"(<c><iphone kSpeed="0.3" distanceToRun="12"/></c>)";
    struct Case {
        const char* name;
        const char* writable;  // null: no file
        const char* package;
        bool read;
        Values values;
    };
    // Files are not merged: when the writable one wins, distanceToRun stays 15 rather than taking
    // the packaged 12. Only a missing or unparsable writable file lets the search go on.
    const Case cases[] = {
        {"writable wins", good.c_str(), packaged.c_str(), true, {15, 30, 0.75}},
        {"package when none writable", nullptr, packaged.c_str(), true, {12, 30, 0.3}},
        {"package when the writable one is broken", "<c><iphone", packaged.c_str(), true, {12, 30, 0.3}},
        {"a writable document without values stops the search", "<c/>", packaged.c_str(), true, kDefaults},
        {"defaults when neither reads", nullptr, "not xml <", false, kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that a writable file from an earlier case does not serve one
        // that expects none.
        testsupport::FileSandbox files;
        if (c.writable) testsupport::writeFile(files.writable() + ControllerSettings::kWritableFile, c.writable);
        testsupport::writeFile(files.package() + ControllerSettings::kPackageFile, c.package);
        ControllerSettings s;
        EXPECT_EQ(s.load(), c.read);
        expectValues(s, c.values);
    }
}

TEST(ControllerSettingsTest, ThePackagedFileHoldsTheDefaults) {
    ControllerSettings s;
    ASSERT_TRUE(s.loadFile(testsupport::packageDir() + "/iphone/" + ControllerSettings::kPackageFile));
    expectValues(s, kDefaults);
}

}  // namespace
