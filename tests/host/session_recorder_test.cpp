/*
 * Checks that a session written down by host::SessionRecorder can be played back exactly. One test
 * feeds touches and uneven time steps to a recorded loop, saves the text, loads it as a script and
 * compares what a second loop delivers. The other calls the recorder directly and looks at the
 * text. TouchLog and FrameTimes are the witnesses on both sides, one for the touches and one for
 * the time steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TouchLog.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "host/runner/FrameLoop.h"
#include "host/runner/SessionRecorder.h"
#include "host/runner/TouchScript.h"
#include "support/TestPaths.h"

namespace {

using engine::Point;
using hosttest::SeenTouch;
using hosttest::TouchLog;

// Recorder and loops share this step. A frame that used it gets no line in the script, so a replay
// with another default would run at a different pace.
constexpr float kDefault = 1.0f / 60.0f;

// A running scene whose node notes the time step of every frame.
struct FrameTimes {
    std::vector<float> steps;
    FrameTimes() {
        engine::Scene* scene = engine::Scene::create();
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        // The callback holds the address of this object, so it must not be moved, and no frame may
        // run on its scene once it is gone.
        node->schedule("steps", [this](float dt) { steps.push_back(dt); });
        engine::Director::getInstance()->runWithScene(scene);
    }
};

// A session on a 480 x 800 window: mouse input at frames 2 to 5, uneven frame times.
void playSession(host::FrameLoop& loop) {
    // Three of the seven steps differ from the default: 0.021, 0.0333 and 0.5.
    const float times[] = {kDefault, 0.021f, kDefault, 0.0333f, kDefault, 0.5f, kDefault};
    for (unsigned long frame = 0; frame < 7; ++frame) {
        if (frame == 2) loop.touchDown(0, Point(171, 333));
        if (frame == 3) loop.touchMove(0, Point(172, 41));
        // A second move in the same frame: both have to be kept, in this order.
        if (frame == 3) loop.touchMove(0, Point(479, 799));
        if (frame == 4) loop.touchUp(0, Point(479, 799));
        if (frame == 5) loop.touchDown(0, Point(1, 2));
        if (frame == 5) loop.touchCancel(0, Point(1, 2));
        // Touches are handed over before the frame runs, so they belong to the frame about to be
        // played.
        loop.runFrame(times[frame]);
    }
}

TEST(SessionRecorder, ARecordedSessionReplaysToTheSameTouchesAndFrameTimes) {
    engine::Director::reset();
    host::SessionRecorder recorder(480, 800, kDefault);
    std::vector<SeenTouch> live;
    std::vector<float> liveSteps;
    {
        TouchLog log;
        FrameTimes times;
        host::FrameLoop loop(480, 800, kDefault);
        loop.setRecorder(&recorder);
        playSession(loop);
        // Copied out because the log and the step list end with this block, before the replay
        // makes its own.
        live = log.seen;
        liveSteps = times.steps;
    }
    ASSERT_EQ(live.size(), 6u);
    // Only the frames that differ from the default get a dt line.
    std::istringstream lines(recorder.text());
    std::string line;
    int dtLines = 0;
    while (std::getline(lines, line)) dtLines += line.find(" dt ") != std::string::npos;
    EXPECT_EQ(dtLines, 3);

    const std::string dir = testsupport::makeTempDir("fizzle-record-");
    ASSERT_TRUE(recorder.save(dir + "session.txt"));
    // No file with the .new ending may be left beside the finished recording.
    EXPECT_FALSE(std::filesystem::exists(dir + "session.txt.new"));
    host::TouchScript script;
    ASSERT_TRUE(script.loadFile(dir + "session.txt")) << script.describeErrors();
    std::filesystem::remove_all(dir);

    // Drops the first scene, whose callback still points at the FrameTimes that ended with the
    // block above.
    engine::Director::reset();
    TouchLog log;
    FrameTimes times;
    host::FrameLoop replay(480, 800, kDefault);
    replay.setScript(&script);
    // No step is passed, so each frame takes its time from the script, or the default where the
    // script has none.
    for (int i = 0; i < 7; ++i) replay.runFrame();
    EXPECT_EQ(log.seen, live);
    // Compared exactly, so the decimal text must read back as the very same float.
    EXPECT_EQ(times.steps, liveSteps);
    EXPECT_EQ(replay.getScriptTouchesDelivered(), 6u);
    engine::Director::reset();
}

TEST(SessionRecorder, WritesLogicalCoordinates) {
    host::SessionRecorder recorder(640, 960, kDefault);
    recorder.recordTouch(30, host::ScriptTouch::Phase::Down, Point(320, 480));
    recorder.recordFrameTime(30, kDefault);
    recorder.recordFrameTime(31, 0.25f);
    recorder.recordTouch(40, host::ScriptTouch::Phase::Up, Point(341, 601));
    const std::string text = recorder.text();
    // At 640 x 960 the scale is 2, so 341 becomes 170.5 and 601 becomes 300.5. Frame 30 used the
    // default step, which is why no dt line stands between the first two entries.
    EXPECT_NE(text.find("\n30 down 160 240\n31 dt 0.25\n40 up 170.5 300.5\n"), std::string::npos) << text;
    EXPECT_EQ(text[0], '#');
}

}  // namespace
