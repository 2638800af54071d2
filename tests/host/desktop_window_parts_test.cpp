/*
 * Tests the small parts behind the desktop window one by one, without opening a window or an audio
 * device. Environment variables come from a map through lookup(), so the driver and folder choices
 * do not depend on the machine's own settings. The file tests work in temporary folders that they
 * remove at the end. For sound, a HandOutput pulls samples through the MutableOutput from a Ramp,
 * whose numbers show how far the mix has got.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/desktop/Letterbox.h"
#include "host/desktop/MutableOutput.h"
#include "host/desktop/PicturesFolder.h"
#include "host/desktop/VideoDriver.h"
#include "support/TestPaths.h"

namespace {

using Environment = std::map<std::string, std::string>;

// Answers as getenv does, with null for a name that is not set. The function keeps a reference to
// the map and returns pointers into it, so the map must outlive it.
host::EnvironmentLookup lookup(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    };
}

TEST(Letterbox, KeepsTheScreenShapeInAnyWindowAndMapsTheMouseBack) {
    struct Case {
        int windowWidth, windowHeight;
        float x, y, width, height;
    };
    // The smaller of the two scales decides. At 1920x1080 they are 3 and 1.125, so the picture is
    // 640 * 1.125 = 720 wide, and the remaining 1200 pixels make two bands of 600.
    const Case cases[] = {
        {640, 960, 0, 0, 640, 960},       // the size it opened at
        {1280, 960, 320, 0, 640, 960},    // wider: bands left and right
        {640, 1920, 0, 480, 640, 960},    // taller: bands above and below
        {320, 480, 0, 0, 320, 480},       // smaller, same shape
        {1920, 1080, 600, 0, 720, 1080},  // a fullscreen monitor
    };
    for (const Case& c : cases) {
        const host::Letterbox box = host::Letterbox::fit(640, 960, c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_FLOAT_EQ(box.y, c.y);
        EXPECT_FLOAT_EQ(box.width, c.width);
        EXPECT_FLOAT_EQ(box.height, c.height);
        // The centre of the window is the centre of the game's screen.
        float x = 0;
        float y = 0;
        // For the 1920x1080 window the centre is 960, 540: (960 - 600) / 1.125 = 320 and 540 /
        // 1.125 = 480.
        box.toCanvas(c.windowWidth / 2.0f, c.windowHeight / 2.0f, 640, 960, x, y);
        EXPECT_FLOAT_EQ(x, 320.0f);
        EXPECT_FLOAT_EQ(y, 480.0f);
    }
}

TEST(VideoDriver, ProbesOnlyTheDisplaysThatAreAnnounced) {
    const std::string runtime = testsupport::makeTempDir("fizzle-runtime-");
    struct Case {
        Environment environment;
        std::vector<std::string> drivers;
    };
    // Order matters in the answers: x11 comes before wayland whichever way the variables are
    // listed. An SDL_VIDEODRIVER that is set replaces the probing, even with a display announced.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{"DISPLAY", ":0"}}, {"x11"}},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", runtime}}, {"wayland"}},
        // Without a usable runtime folder libwayland would print an error: not probed.
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", ""}}, {}},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"x11"}},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", runtime}}, {"x11", "wayland"}},
        {{{"SDL_VIDEODRIVER", "kmsdrm"}, {"DISPLAY", ":0"}}, {"kmsdrm"}},
    };
    for (const Case& c : cases) EXPECT_EQ(host::videoDriverCandidates(lookup(c.environment)), c.drivers);
    std::filesystem::remove_all(runtime);
}

TEST(PicturesFolder, FollowsTheXdgUserFoldersAndNeverOverwritesAShot) {
    const std::string home = testsupport::makeTempDir("fizzle-home-");
    // The temporary path ends in a slash, which is cut off here because HOME normally has none.
    Environment environment = {{"HOME", home.substr(0, home.size() - 1)}};
    EXPECT_EQ(host::picturesFolder(lookup(environment)), home + "Pictures/");
    testsupport::writeFile(home + ".config/user-dirs.dirs",
                           "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The line for the pictures is found among comments and other folders, and its $HOME is
    // replaced by the value from the environment.
    EXPECT_EQ(host::picturesFolder(lookup(environment)), home + "Bilder/");
    // The variable wins over the file, and the missing slash at the end is added.
    environment["XDG_PICTURES_DIR"] = "/srv/shots";
    EXPECT_EQ(host::picturesFolder(lookup(environment)), "/srv/shots/");

    // tm counts years from 1900 and months from 0, so 11 is December. With tm_isdst at -1, mktime
    // works out summer time itself. The moment is local time, so the expected name does not depend
    // on the time zone.
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 24;
    moment.tm_hour = 5;
    moment.tm_min = 6;
    moment.tm_sec = 7;
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    const std::string first = host::screenshotPathIn(home, when);
    EXPECT_EQ(first, home + "fizzlecrate-20261224-050607.png");
    // With the first name taken, a shot in the same second has to get a number.
    testsupport::writeFile(first, "taken");
    EXPECT_EQ(host::screenshotPathIn(home, when), home + "fizzlecrate-20261224-050607-2.png");
    std::filesystem::remove_all(home);
}

// Hands out a rising ramp of samples, as a mixer that keeps playing would.
class Ramp : public audio::Source {
public:
    // A frame is two samples, left and right, so two frames from the start give 1, 2, 3, 4.
    void render(int16_t* out, int frames) override {
        for (int i = 0; i < frames * 2; ++i) out[i] = ++_next;
        calls++;
    }
    // Moves the ramp as far as render() would but leaves calls alone, so the count tells the two
    // apart.
    void skip(int frames) override { _next = static_cast<int16_t>(_next + frames * 2); }
    int calls = 0;

private:
    int16_t _next = 0;
};

// An output the test pulls from by hand.
class HandOutput : public audio::Output {
public:
    bool start(audio::Source& source) override {
        _source = &source;
        return true;
    }
    void setPaused(bool) override {}
    // start() must have run before, since it sets _source. The source is not owned and has to live
    // as long as samples are pulled.
    std::vector<int16_t> pull(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        _source->render(out.data(), frames);
        return out;
    }

private:
    audio::Source* _source = nullptr;
};

// A user-dirs.dirs that is a FIFO or a device that never ends neither hangs
// nor fills the memory: it is passed over for the default folder.
TEST(PicturesFolder, AUserDirsFileThatIsNoRegularFileIsPassedOver) {
    const std::string home = testsupport::makeTempDir("fizzle-home-");
    const Environment environment = {{"HOME", home.substr(0, home.size() - 1)}};
    std::filesystem::create_directories(home + ".config");
    const std::string file = home + ".config/user-dirs.dirs";
    // Opening a FIFO for reading normally blocks until somebody writes to it, so a plain open
    // would hang the test here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(host::picturesFolder(lookup(environment)), home + "Pictures/");
    std::filesystem::remove(file);
    // The link leads to a device that yields zero bytes without end, so what counts is the
    // target's file type, not the link's.
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_EQ(host::picturesFolder(lookup(environment)), home + "Pictures/");
    std::filesystem::remove_all(home);
}

TEST(MutableOutput, SilencesWhatIsHeardWhileTheMixGoesOn) {
    auto inner = std::make_unique<HandOutput>();
    // The pointer is taken before the move. It stays good because output owns the HandOutput until
    // the end of the test.
    HandOutput* hand = inner.get();
    host::MutableOutput output(std::move(inner), true);
    Ramp ramp;
    ASSERT_TRUE(output.start(ramp));
    // Two frames are four samples, all silent, yet the ramp has moved on to 4 underneath.
    EXPECT_EQ(hand->pull(2), std::vector<int16_t>(4, 0));
    output.setMuted(false);
    // The mix went on while muted: the ramp continues where it was.
    EXPECT_EQ(hand->pull(1), (std::vector<int16_t>{5, 6}));
    // One call for each pull: the muted one was rendered too, not skipped.
    EXPECT_EQ(ramp.calls, 2);
}

}  // namespace
