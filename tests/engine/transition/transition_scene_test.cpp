/*
 * Runs scene transitions through the director's main loop, frame by frame, and checks the order of
 * scene notifications, the drawing order and what is left once a transition ends or is replaced.
 * Recording scenes write their life cycle into a log, from entering to destruction. A transition
 * takes the running scene as the outgoing one and becomes the running scene itself; after it
 * finishes, a later frame hands over to the incoming scene. Touch dispatch is off in between.
 */
#include "engine/action/ActionComposite.h"
#include "engine/action/ActionInstant.h"
#include "engine/director/Director.h"
#include "engine/director/recording_scene.h"
#include "engine/node/Node.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/transition/TransitionScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testsupport::RecordingScene;

namespace {

using Log = std::vector<std::string>;

// A node that writes its name into a log when drawn.
class Mark : public Node {
public:
    Mark(Log* log, std::string name) : _log(log), _name(std::move(name)) {}
    // Uses neither the renderer nor the transform, which lets a test visit a scene with a null
    // renderer.
    void draw(Renderer*, const AffineTransform&, float) override { _log->push_back(_name); }

private:
    Log* _log;
    std::string _name;
};

// A transition that finishes after its duration and draws the incoming scene below.
class SlowReveal : public TransitionScene {
public:
    static SlowReveal* create(float duration, Scene* incoming) {
        SlowReveal* t = new SlowReveal();
        // A failed init leaves an object that nobody else owns, so it is released here and the
        // caller gets null.
        if (!t->initWithDuration(duration, incoming)) {
            t->release();
            return nullptr;
        }
        t->autorelease();
        return t;
    }
    void onEnter() override {
        // The base class has to enter first, since the action started below ends in finish(),
        // which relies on the transition being under way.
        TransitionScene::onEnter();
        runAction(Sequence::create(DelayTime::create(getDuration()), CallFunc::create([this] { finish(); })));
    }

protected:
    // The order is chosen in this override rather than after creation, so it already holds for a
    // transition that is drawn without having been entered.
    void sceneOrder() override { _isInSceneOnTop = false; }
};

class TransitionSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        outgoing = RecordingScene::create(&log, "A");
        director->runWithScene(outgoing);
        frame();
        incoming = RecordingScene::create(&log, "B");
        // Drops what the first scene logged on entering, so the tests see only what follows.
        log.clear();
    }
    // Runs before the fixture's members are destroyed, so scenes that log their own destruction
    // still find the log.
    void TearDown() override { Director::reset(); }

    void frame() { director->mainLoop(0.25f); }
    bool touchesOn() { return director->getTouchDispatcher()->isDispatchEvents(); }

    Director* director = Director::getInstance();
    Log log;
    RecordingScene* outgoing = nullptr;
    RecordingScene* incoming = nullptr;
};

TEST_F(TransitionSceneTest, NotificationsFollowTheTransitionAndTouchesPauseMeanwhile) {
    SlowReveal* transition = SlowReveal::create(0.5f, incoming);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getOutScene(), outgoing);
    EXPECT_FALSE(transition->isInSceneOnTop());
    // The switch is only requested here; the next frame carries it out, so the log is read after
    // that.
    director->replaceScene(transition);
    frame();
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter"}));
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_FALSE(touchesOn());

    log.clear();
    frame();
    // These two frames of 0.25 s make up the duration of 0.5 s and must pass without a
    // notification; the frame after them brings the handover.
    frame();
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, (Log{"A:exit", "B:enterDone", "A:cleanup", "A:destroyed"}));
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_TRUE(touchesOn());
}

TEST_F(TransitionSceneTest, FinishRestoresBothScenes) {
    TransitionScene* transition = TransitionScene::create(1.0f, incoming);
    director->replaceScene(transition);
    frame();
    // The handover drops the outgoing scene, which would destroy it; this reference keeps it
    // readable for the checks and is given back at the end.
    outgoing->retain();
    // The changes stand for what an animated transition leaves behind. finish() has to put
    // position, scale, rotation, opacity and visibility back to their defaults, so that either
    // scene can be shown again.
    incoming->setPosition(-320, 480);
    incoming->setScale(0.25f);
    outgoing->setRotation(90.0f);
    outgoing->setOpacity(10);
    transition->hideOutShowIn();
    EXPECT_FALSE(outgoing->isVisible());
    transition->finish();
    frame();
    for (Scene* scene : {static_cast<Scene*>(incoming), static_cast<Scene*>(outgoing)}) {
        EXPECT_TRUE(scene->isVisible());
        EXPECT_EQ(scene->getPosition(), Point(0, 0));
        EXPECT_EQ(scene->getScale(), 1.0f);
        EXPECT_EQ(scene->getRotation(), 0.0f);
        EXPECT_EQ(scene->getOpacity(), 255);
    }
    EXPECT_EQ(director->getRunningScene(), incoming);
    outgoing->release();
}

TEST_F(TransitionSceneTest, DrawsBothScenesInItsOrder) {
    outgoing->addChild(new Mark(&log, "out"));
    // The scene holds its own reference to the child, so the one from new is given up and the
    // scene becomes the only owner.
    outgoing->getChildren().front()->release();
    incoming->addChild(new Mark(&log, "in"));
    incoming->getChildren().front()->release();

    TransitionScene* onTop = TransitionScene::create(1.0f, incoming);
    onTop->visit(nullptr, AffineTransform::identity(), 1.0f);
    // What is drawn last lies on top, so the base class shows the incoming scene above the
    // outgoing one and SlowReveal the reverse.
    EXPECT_EQ(log, (Log{"out", "in"}));
    log.clear();
    SlowReveal::create(1.0f, incoming)->visit(nullptr, AffineTransform::identity(), 1.0f);
    EXPECT_EQ(log, (Log{"in", "out"}));
}

TEST_F(TransitionSceneTest, ReplacedBeforeItFinishesTheIncomingSceneLeavesToo) {
    director->replaceScene(TransitionScene::create(1.0f, incoming));
    frame();
    log.clear();
    director->replaceScene(RecordingScene::create(&log, "C"));
    frame();
    // Both scenes of the interrupted transition leave before the new one enters. A:exitStart is
    // absent because it was sent in the first frame, before the log was cleared; B never got its
    // enterDone.
    EXPECT_EQ(log, (Log{"A:exit", "B:exitStart", "B:exit", "A:cleanup", "B:cleanup", "B:destroyed", "A:destroyed",
                        "C:enter", "C:enterDone"}));
    // finish() was not called, so leaving the transition has to turn the touches back on as well.
    EXPECT_TRUE(touchesOn());
}

TEST_F(TransitionSceneTest, RefusesAMissingOrRunningIncomingScene) {
    EXPECT_EQ(TransitionScene::create(1.0f, nullptr), nullptr);
    // The outgoing scene is the one running, and a scene cannot be both sides of one transition.
    EXPECT_EQ(TransitionScene::create(1.0f, outgoing), nullptr);
}

TEST(TransitionWithoutRunningScene, StartsFromABlankScene) {
    Director::reset();
    Log log;
    RecordingScene* first = RecordingScene::create(&log, "B");
    TransitionScene* transition = TransitionScene::create(0.5f, first);
    ASSERT_NE(transition, nullptr);
    // With no scene running, the transition has to supply an outgoing one itself, so the code that
    // handles two scenes need not check for null.
    ASSERT_NE(transition->getOutScene(), nullptr);
    Director::getInstance()->replaceScene(transition);
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_EQ(log, Log{"B:enter"});
    transition->finish();
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_EQ(log, (Log{"B:enter", "B:enterDone"}));
    // The scene writes into a log local to this test, so the director has to let go of it before
    // the log goes out of scope.
    Director::reset();
}

}  // namespace
