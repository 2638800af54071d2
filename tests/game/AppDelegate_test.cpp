/*
 * Starts the game the two ways a platform can and checks what is left in the singletons. The first
 * test calls the JNI entry twice: the first call must build the whole state, from window size to
 * running scene, and the second must keep that state and only post a notification. The second test
 * skips the JNI entry and drives an AppDelegate through run, background and foreground. Both
 * directors outlive a test, so the fixture clears them around each one.
 */
#include "game/AppDelegate.h"

#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/FileUtils.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "game/MyDirector.h"
#include "host/jni/NativeEntry.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::reset(); }
    void TearDown() override {
        engine::Director::reset();
        // No test here deletes the frw director that start-up creates, so it has to go here or the
        // next test would begin with it.
        frw::core::director::destroy(nullptr);
    }

    // As a member it exists before SetUp and lasts until after TearDown, so start-up and shutdown
    // both run inside the sandbox.
    testsupport::FileSandbox _files;
};

TEST_F(StartUpTest, NativeEntryStartsTheGameThenReloadsOnANewContext) {
    // The start-up line is a debug line: printed only when debug lines are on (--verbose).
    engine::setDebugLogEnabled(true);
    ::testing::internal::CaptureStderr();
    Java_com_quillon_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 800);
    const std::string log = ::testing::internal::GetCapturedStderr();
    engine::setDebugLogEnabled(false);
    EXPECT_NE(log.find("D/main: Java_com_quillon_engine_EngineRenderer_nativeInit"), std::string::npos) << log;

    engine::Director* engineDirector = engine::Director::getInstance();
    EXPECT_EQ(engineDirector->getWinSize(), engine::Size(480.0f, 800.0f));
    EXPECT_DOUBLE_EQ(engineDirector->getAnimationInterval(), 1.0 / 60.0);
    frw::core::director* d = frw::core::director::getInstance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, MyDirector::_instance);
    // 800 / 480 is 1.67, a tall screen, which selects the phone art.
    EXPECT_EQ(engine::FileUtils::getInstance()->getResourceDirectory(), "iphone");
    // The first request runs the loading scene at once.
    ASSERT_NE(d->_scene, nullptr);
    EXPECT_EQ(d->_sceneName, "SceneLoading");
    EXPECT_EQ(engineDirector->getRunningScene(), static_cast<engine::Scene*>(d->_scene));

    engine::Ref observer;
    int comebacks = 0;
    engineDirector->getNotificationCenter()->addObserver(&observer, "event_come_to_foreground",
                                                         [&](engine::Ref*) { ++comebacks; });
    ::testing::internal::CaptureStderr();
    // A different size is passed on purpose: the checks below expect the old 480 x 800 to stay and
    // the same director to be kept.
    Java_com_quillon_engine_EngineRenderer_nativeInit(nullptr, nullptr, 320, 480);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(comebacks, 1);
    EXPECT_EQ(frw::core::director::getInstance(), d);
    EXPECT_EQ(engineDirector->getWinSize(), engine::Size(480.0f, 800.0f));
    // The callback refers to the local counter and is registered under a local observer, so it is
    // removed before both go out of scope.
    engineDirector->getNotificationCenter()->removeAllObservers(&observer);
}

TEST_F(StartUpTest, BackgroundPausesAndForegroundResumes) {
    engine::Director::getInstance()->setWindowSize(640, 960);
    AppDelegate app;
    ASSERT_TRUE(app.run());
    app.applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    app.applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

}  // namespace
