/*
 * Runs host::HeadlessRunner on small scenes without a window. The first test plays a touch script
 * over a coloured layer, then checks the touches that arrived, the frame count and the saved
 * picture; the second ends the director from the frame callback. The director is one shared
 * object, so each test resets it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TouchLog.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/texture/Image.h"
#include "host/runner/HeadlessRunner.h"
#include "host/runner/TouchScript.h"
#include "support/TestPaths.h"

namespace {

using hosttest::SeenTouch;
using hosttest::TouchLog;

TEST(HeadlessRunner, RunsFramesWithScriptedTouchesAndSavesTheLastFrame) {
    engine::Director::reset();
    host::TouchScript script;
    // Frame 50 lies beyond the ten frames that are run, so its touch must not show up in the log.
    // The dt line sets a time step and is no touch, which leaves three.
    ASSERT_TRUE(script.parse("3 down 160 240\n4 move 170 300\n4 dt 0.1\n6 up 170 300\n50 down 0 0\n"));
    const std::string dir = testsupport::makeTempDir("fizzle-headless-");
    {
        // The block ends the runner's life before the checks below, which expect the director to
        // have no renderer left.
        host::HeadlessRunner runner(480, 800);
        ASSERT_TRUE(runner.isReady());
        EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(480, 800));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(200, 30, 40, 255)));
        engine::Director::getInstance()->runWithScene(scene);
        TouchLog log;
        runner.getLoop().setScript(&script);

        std::vector<unsigned long> done;
        // The callback gets the number of finished frames, counted from 1, so the last value
        // equals the return value.
        EXPECT_EQ(runner.run(10, [&](unsigned long frames) { done.push_back(frames); }), 10u);
        EXPECT_EQ(done.size(), 10u);
        EXPECT_EQ(done.back(), 10u);
        // The window is 480 x 800: logical (160, 240) is pixel (240, 400); y has a 40 pixel band.
        const std::vector<SeenTouch> expected = {{3, "down", 240, 400}, {4, "move", 255, 490}, {6, "up", 255, 490}};
        EXPECT_EQ(log.seen, expected);
        ASSERT_TRUE(runner.screenshot(dir + "shot.png"));
    }
    EXPECT_EQ(engine::Director::getInstance()->getRenderer(), nullptr);
    engine::Image shot;
    ASSERT_TRUE(shot.initWithFile(dir + "shot.png"));
    EXPECT_EQ(shot.getWidth(), 480);
    EXPECT_EQ(shot.getHeight(), 800);
    // Row 400, column 240, at four bytes a pixel in rows of 480.
    const uint8_t* centre = &shot.getPixels()[(400 * 480 + 240) * 4];
    EXPECT_EQ(centre[0], 200);
    EXPECT_EQ(centre[1], 30);
    EXPECT_EQ(centre[2], 40);
    std::filesystem::remove_all(dir);
    engine::Director::reset();
}

TEST(HeadlessRunner, StopsWhenTheDirectorEnds) {
    engine::Director::reset();
    host::HeadlessRunner runner(64, 64);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    const unsigned long frames = runner.run(100, [](unsigned long done) {
        // Ending the director in the callback of frame 5 stops the run before a sixth frame, far
        // short of the 100 asked for.
        if (done == 5) engine::Director::getInstance()->end();
    });
    EXPECT_EQ(frames, 5u);
    engine::Director::reset();
}

}  // namespace
