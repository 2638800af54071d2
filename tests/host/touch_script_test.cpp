/*
 * Runs small scripts through TouchScript and compares the events, frame times and error texts it
 * then hands out, and sends points through ScreenMapping to the window and back. A script line
 * with content gives an event, a frame time or an error: touches and system events share one list
 * ordered by frame, while dt lines are looked up by frame number. A bad line makes parse return
 * false yet leaves the good lines usable, so the tests check both the result and what was kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/runner/ScreenMapping.h"
#include "host/runner/TouchScript.h"

namespace {

using host::ScriptTouch;
using host::TouchScript;
using Phase = ScriptTouch::Phase;

TEST(TouchScript, ReadsTouchesFrameTimesCommentsAndBlankLines) {
    TouchScript script;
    const bool good = script.parse(
        "# a tap and a drag\n"
        "\n"
        "30 down 160 240\n"
        "   31 move 170.5 300   # trailing comment\n"
        "40 up 170.5 300\r\n"
        "12 dt 0.05\n"
        "20 cancel 1e1 -2\n");
    EXPECT_TRUE(good) << script.describeErrors();
    // Five lines carry data, but the dt line is a frame time and adds no entry here. The assertion
    // ends the test on a wrong size, since the indexing below needs all four entries.
    ASSERT_EQ(script.getTouches().size(), 4u);
    const ScriptTouch& first = script.getTouches()[0];
    EXPECT_EQ(first.frame, 20u) << "kept in frame order";
    EXPECT_EQ(first.phase, Phase::Cancel);
    EXPECT_EQ(first.position.x, 10.0);
    EXPECT_EQ(first.position.y, -2.0);
    EXPECT_EQ(script.getTouches()[1].phase, Phase::Down);
    EXPECT_EQ(script.getTouches()[2].position.x, 170.5);
    EXPECT_EQ(script.getTouches()[3].phase, Phase::Up);
    // The second argument comes back for a frame without a dt line, so frame 13 gives 1.0 while
    // frame 12 gives its own 0.05.
    EXPECT_EQ(script.frameTime(12, 1.0f), 0.05f);
    EXPECT_EQ(script.frameTime(13, 1.0f), 1.0f);
    EXPECT_EQ(script.getLastFrame(), 40u);
}

TEST(TouchScript, ReadsTheSystemsEventsInTheirPlaceAmongTheTouches) {
    TouchScript script;
    ASSERT_TRUE(script.parse("9 up 1 2\n8 foreground\n8 down 1 2\n3 background\n9 back  # the phone's key\n"))
        << script.describeErrors();
    std::vector<Phase> phases;
    for (const ScriptTouch& event : script.getTouches()) phases.push_back(event.phase);
    // Events of the same frame keep their script order: foreground stays before down at frame 8,
    // and up before back at frame 9, although that up is the script's first line.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Background, Phase::Foreground, Phase::Down, Phase::Up, Phase::Back}));
    EXPECT_FALSE(script.getTouches()[0].isTouch());
    EXPECT_EQ(script.getLastFrame(), 9u);
}

TEST(TouchScript, ReportsEveryBadLineWithItsNumberAndKeepsTheGoodOnes) {
    struct Case {
        const char* line;
        const char* messagePart;
    };
    const Case cases[] = {
        {"down 160 240", "frame number expected"},
        {"-3 down 1 2", "frame number expected"},
        {"3.5 down 1 2", "frame number expected"},
        {"7", "event expected"},
        {"7 tap 1 2", "expected down, move, up, cancel, back, background, foreground or dt"},
        {"7 back 1 2", "expected '<frame> back' alone"},
        {"7 down 1", "expected '<frame> down <x> <y>'"},
        {"7 up 1 2 3", "expected '<frame> up <x> <y>'"},
        {"7 move 1,5 2", "coordinates must be numbers"},
        {"7 move nan 2", "coordinates must be numbers"},
        {"7 dt", "expected '<frame> dt <seconds>'"},
        {"7 dt 0", "positive number of seconds"},
        {"7 dt -0.1", "positive number of seconds"},
        {"7 dt fast", "positive number of seconds"},
    };
    for (const Case& c : cases) {
        TouchScript script;
        EXPECT_FALSE(script.parse(std::string("1 down 1 1\n") + c.line + "\n")) << c.line;
        ASSERT_EQ(script.getErrors().size(), 1u) << c.line;
        EXPECT_EQ(script.getErrors()[0].line, 2) << c.line;
        EXPECT_NE(script.getErrors()[0].message.find(c.messagePart), std::string::npos)
            << c.line << " -> " << script.getErrors()[0].message;
        EXPECT_EQ(script.getTouches().size(), 1u) << c.line;
    }

    TouchScript twice;
    EXPECT_FALSE(twice.parse("5 dt 0.1\n5 dt 0.2\n"));
    EXPECT_EQ(twice.describeErrors(), "line 2: frame 5 already has a frame time\n");
    // The first dt of a frame wins; the repeat is reported and dropped.
    EXPECT_EQ(twice.frameTime(5, 0.0f), 0.1f);
}

TEST(TouchScript, AnUnreadableFileIsAnError) {
    TouchScript script;
    EXPECT_FALSE(script.loadFile("/nonexistent/fizzle/script.txt"));
    // A read failure has no line to name, so its text lacks the "line N:" prefix of the parse
    // errors.
    EXPECT_EQ(script.describeErrors(), "cannot read /nonexistent/fizzle/script.txt\n");
}

TEST(ScreenMapping, PlacesTheLogicalScreenWhereTheGameDrawsIt) {
    struct Case {
        double width, height;
        double lx, ly;
        float wx, wy;
    };
    const Case cases[] = {
        // 640 x 960 is exactly tall: scale 2 both ways, no band.
        {640, 960, 0, 0, 0, 0},
        {640, 960, 160, 240, 320, 480},
        {640, 960, 320, 480, 640, 960},
        // 480 x 800 is taller: scale 1.5 and a 40 pixel band above and below.
        {480, 800, 0, 0, 0, 40},
        {480, 800, 160, 240, 240, 400},
        {480, 800, 320, 480, 480, 760},
        // 768 x 1024 is the tablet's 3:4: x by 2.4, y by 1024 / 480.
        {768, 1024, 320, 480, 768, 1024},
        {768, 1024, 100, 120, 240, 256},
        // 800 x 1150: the 3:4 picture at the full width, 41.67 pixels of band above and below.
        {800, 1150, 0, 0, 0, 41.666667f},
        {800, 1150, 320, 480, 800, 1108.3333f},
        // 768 x 900: the 3:4 picture at the full height, 46.5 pixels of band left and right.
        {768, 900, 0, 0, 46.5f, 0},
        {768, 900, 320, 480, 721.5f, 900},
        {1280, 800, 160, 240, 640, 400},
    };
    for (const Case& c : cases) {
        const host::ScreenMapping mapping(c.width, c.height);
        // At 768 x 900 the picture is 900 * 3 / 4 = 675 wide, so each side band is (768 - 675) / 2
        // = 46.5 and x 320 lands at 46.5 + 675 = 721.5.
        const engine::Point window = mapping.toWindow({c.lx, c.ly});
        EXPECT_NEAR(window.x, c.wx, 1e-3f) << c.width << "x" << c.height << " " << c.lx << "," << c.ly;
        EXPECT_NEAR(window.y, c.wy, 1e-3f) << c.width << "x" << c.height << " " << c.lx << "," << c.ly;
        const host::LogicalPoint back = mapping.toLogical(window);
        EXPECT_NEAR(back.x, c.lx, 1e-4);
        EXPECT_NEAR(back.y, c.ly, 1e-4);
    }
}

}  // namespace
