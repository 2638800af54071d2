/*
 * Runs the platform calls against the desktop shell, which plays the part of the device: it
 * answers social requests, opens pages and mail through an external program, and supplies the
 * device name. Requests return at once, and their answers reach the game's callback kinds in the
 * next pass of the Director's main loop. The shell must exist for as long as calls are made, since
 * without one OpenUrl reports failure. Device properties and the Director are global, so both are
 * reset after each test.
 */
#include "host/jni/DesktopShell.h"

#include "engine/director/Director.h"
#include "frw/callback/listener.h"
#include "frw/callback/manager.h"
#include "frw/platform/platform.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

namespace p = frw::platform;
using frw::callback::manager;

// The social answers that reach the game, as "Kind" or "Kind:parameter".
struct Answers : frw::callback::listener {
    // Used for subscribing, unsubscribing and naming, so a kind added here is covered by all
    // three.
    const std::vector<std::pair<manager*, const char*>> kinds = {
        {manager::SocialConnected(), "SocialConnected"},
        {manager::SocialLogout(), "SocialLogout"},
        {manager::SocialLeaderboardReportDone(), "SocialLeaderboardReportDone"},
        {manager::SocialLeaderboardReportError(), "SocialLeaderboardReportError"},
        {manager::SocialAchievementUnlock(), "SocialAchievementUnlock"},
        {manager::SocialAchievementError(), "SocialAchievementError"},
    };
    std::vector<std::string> seen;

    Answers() {
        for (const auto& kind : kinds) *kind.first += this;
    }
    // The kind objects are shared and outlive this one. Without the removal, the next case would
    // call into a destroyed listener.
    ~Answers() override {
        for (const auto& kind : kinds) *kind.first -= this;
    }
    void onCallback(manager* kind) override {
        for (const auto& known : kinds) {
            if (known.first == kind)
                seen.push_back(kind->_params.empty() ? known.second : known.second + (":" + kind->_params[0]));
        }
    }
};

class DesktopShellTest : public ::testing::Test {
protected:
    void TearDown() override {
        p::OS_ClearSystemProperties();
        engine::Director::reset();
    }
};

TEST_F(DesktopShellTest, TheStandInServiceAnswersAFrameLaterThroughTheNatives) {
    struct Case {
        bool refuse;
        std::vector<std::string> answers;
        bool loggedIn;
    };
    const Case cases[] = {
        {false, {"SocialConnected", "SocialLeaderboardReportDone", "SocialAchievementUnlock:17323"}, true},
        {true, {"SocialLogout", "SocialLeaderboardReportError", "SocialAchievementError:17323"}, false},
    };
    for (const Case& c : cases) {
        Answers answers;
        host::DesktopShellOptions options;
        // Set before the shell is built, as the shell takes its options in the constructor.
        options.refuse = c.refuse;
        host::DesktopShell shell(options);
        p::SocialSystem_Connect();
        p::SocialSystem_LeaderboardReportScore(1234, "5213");
        p::SocialSystem_AchievementsSubmit("17323", 100.0);
        // Nothing may arrive inside the requesting call itself; even the login state changes only
        // after the next frame.
        EXPECT_TRUE(answers.seen.empty());
        EXPECT_FALSE(p::SocialSystem_IsConnectedAndLogged());
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        // One pass delivers all three answers, in the order of the requests. The achievement
        // answer carries the id it was asked about.
        EXPECT_EQ(answers.seen, c.answers) << "refuse " << c.refuse;
        EXPECT_EQ(p::SocialSystem_IsConnectedAndLogged(), c.loggedIn);
    }
    // Without the shell the calls find nobody.
    EXPECT_FALSE(p::OpenUrl("https://example.com"));
}

TEST_F(DesktopShellTest, PagesAndMailOpenWithTheAddressAsOneUntouchedArgument) {
    testsupport::FileSandbox files;
    const std::string log = files.writable() + "opened";
    const std::string opener = files.writable() + "opener";
    // The script logs its argument count and first argument. A shell splitting the address would
    // show up as a count other than 1.
    testsupport::writeFile(opener, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + log + "'\n");
    // The opener is started as a program, so the file needs its execute bit.
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    host::DesktopShellOptions options;
    options.opener = opener;
    host::DesktopShell shell(options);

    // Holds a space, separators, a command substitution and quotes, which a shell would interpret;
    // the log must show them unchanged.
    const std::string url = "https://example.com/a b?x=1;touch pwned&y=$(id)'\"`";
    EXPECT_TRUE(p::OpenUrl(url.c_str()));
    // Lets the opener finish before the next one starts, so the log is complete and its lines
    // follow the order of the calls.
    shell.reapOpeners(true);
    p::System_SendMail("Fizzle Crate", "Please check out this great game!\nmarket://x?id=1&a");
    shell.reapOpeners(true);
    // The call reports true, yet the log expected below has no third line: a text starting with a
    // dash is not passed on, where the opener could take it for an option.
    EXPECT_TRUE(p::OpenUrl("--help"));
    shell.reapOpeners(true);

    // In the mail address the body is percent-encoded, with the line break as %0A, and the first
    // argument of System_SendMail does not appear.
    EXPECT_EQ(testsupport::FileSandbox::contents(log),
              "1|" + url + "\n" +
                  "1|mailto:?body=Please%20check%20out%20this%20great%20game%21%0Amarket%3A%2F%2Fx%3Fid%3D1%26a\n");
}

TEST_F(DesktopShellTest, TheDeviceNameComesFromTheOptionElseFromTheFirmware) {
    testsupport::FileSandbox files;
    const std::string dmi = files.writable() + "dmi/";
    // The space and line break at the end must be trimmed, or they would end up before the slash
    // in the name.
    testsupport::writeFile(dmi + "sys_vendor", "Acme Computers \n");
    testsupport::writeFile(dmi + "product_name", "Rocket 3\n");
    struct Case {
        // No value and an empty string differ: the first falls back to the firmware files, the
        // second gives "N/A" even though those files exist.
        std::optional<std::string> option;
        std::string dmiDir;
        const char* expected;
    };
    // An option that contains a slash is kept whole, further slashes included; one without gets a
    // slash appended, so "Narwell" becomes "Narwell/".
    const Case cases[] = {
        {std::nullopt, dmi, "Acme Computers/Rocket 3"},
        {std::nullopt, files.writable() + "nowhere/", "N/A"},
        {std::string("Narwell/Tab 10/Pro"), dmi, "Narwell/Tab 10/Pro"},
        {std::string("Narwell"), dmi, "Narwell/"},
        {std::string(""), dmi, "N/A"},
    };
    for (const Case& c : cases) {
        host::setDesktopDeviceName(c.option, c.dmiDir);
        EXPECT_EQ(p::OS_GetDeviceName(), c.expected) << c.option.value_or("(none)");
    }
}

}  // namespace
