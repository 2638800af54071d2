/*
 * Checks how the desktop game's command line becomes host::Options, and that its help text and
 * manual page agree with the parser. The tests go through parse(), which builds an argument list
 * like main's and hands it to host::parseOptions. The last test walks optionTable() and
 * keyTable(), so a row added to either is checked without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/ManPage.h"
#include "host/runner/Options.h"

namespace {

// The name goes in at index 0, where argv holds the program, so a case lists just its own
// switches. The vector is a copy, so inserting leaves the caller's list alone.
bool parse(std::vector<const char*> args, host::Options& options, std::string& error) {
    args.insert(args.begin(), "fizzlecrate");
    return host::parseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(DesktopOptions, ReadsTheDesktopSwitchesAndALevel) {
    host::Options options;
    std::string error;
    ASSERT_TRUE(
        parse({"--fullscreen", "--mute", "--level", "3.12", "--size", "480x800", "--device-name", ""}, options, error))
        << error;
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.mute);
    ASSERT_TRUE(options.level.has_value());
    EXPECT_EQ(options.level->area, 3);
    EXPECT_EQ(options.level->level, 12);
    EXPECT_EQ(options.width, 480);
    // An empty argument counts as a value given, not as a missing one.
    EXPECT_EQ(options.deviceName, std::string());
    EXPECT_FALSE(options.headless);
}

TEST(DesktopOptions, TakesEvery32BitSeedOnEveryProcessor) {
    host::Options options;
    std::string error;
    ASSERT_TRUE(parse({"--seed", "4294967295"}, options, error)) << error;
    EXPECT_EQ(options.seed, 4294967295UL);
    // 2^32 is one past the largest 32-bit value. It fits where unsigned long has 64 bits and
    // overflows where it has 32, so both kinds of processor must refuse it.
    EXPECT_FALSE(parse({"--seed", "4294967296"}, options, error));
    EXPECT_FALSE(parse({"--seed", "-1"}, options, error));
}

TEST(DesktopOptions, RefusesBadLevelsAndUnknownOptions) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // The levels fail by a number too low, too high, missing or not numeric. The whole message is
    // compared, so rewording it in the parser means changing it here too.
    const Case cases[] = {
        {{"--level", "0.1"}, "bad value for --level: '0.1' (A.L: area A from 1 to 8, level L from 1 to 12)"},
        {{"--level", "9.9"}, "bad value for --level: '9.9' (A.L: area A from 1 to 8, level L from 1 to 12)"},
        {{"--level", "1.13"}, "bad value for --level: '1.13' (A.L: area A from 1 to 8, level L from 1 to 12)"},
        {{"--level", "1"}, "bad value for --level: '1' (A.L: area A from 1 to 8, level L from 1 to 12)"},
        {{"--level", "1.x"}, "bad value for --level: '1.x' (A.L: area A from 1 to 8, level L from 1 to 12)"},
        {{"--level"}, "--level needs a value"},
        {{"--windowed"}, "unknown option --windowed"},
    };
    for (const Case& c : cases) {
        host::Options options;
        std::string error;
        EXPECT_FALSE(parse(c.args, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(DesktopOptions, HelpAndTheManualPageComeFromOneTable) {
    const std::string help = host::optionsUsage("fizzlecrate");
    const std::string page = host::manPage();
    for (const host::OptionRow& row : host::optionTable()) {
        EXPECT_NE(help.find(std::string("  ") + row.name), std::string::npos) << row.name;
        std::string roffName;
        // The manual page writes a hyphen as \- in roff, so --mute has to be looked for as
        // \-\-mute.
        for (char c : std::string(row.name)) roffName += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(roffName), std::string::npos) << row.name;
        // Every option the table lists is one the parser knows.
        host::Options options;
        std::string error;
        std::vector<const char*> args = {row.name};
        // The x may well be a bad value for the option. That is fine, since the check below looks
        // just for the unknown option message.
        if (*row.argument) args.push_back("x");
        parse(args, options, error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << row.name;
    }
    for (const host::KeyRow& row : host::keyTable()) {
        EXPECT_NE(help.find(row.key), std::string::npos) << row.key;
        EXPECT_NE(page.find(row.key), std::string::npos) << row.key;
    }
    EXPECT_EQ(page.compare(0, 16, ".TH FIZZLECRATE "), 0);
}

}  // namespace
