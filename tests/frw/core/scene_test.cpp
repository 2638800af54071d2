/*
 * Checks the order in which a framework scene's hooks run, first across real switches and then
 * with entering and leaving driven by hand, and what detaching a node leaves alone. LoggedScene
 * writes its hooks to a shared log that the fixture clears before a test, and lifeOf reads back
 * one scene's part. Repeated updates are merged there, so the expected lists show order, not frame
 * counts.
 */
#include "frw/core/scene.h"

#include "engine/action/ActionMove.h"
#include "frw/core/SceneHarness.h"

namespace {

using scenetest::DirectorFixture;
using scenetest::lifeOf;
using Life = std::vector<std::string>;

class SceneTest : public DirectorFixture {};

TEST_F(SceneTest, LifeRunsInOrderAcrossRealSwitches) {
    ASSERT_TRUE(switchTo("Red", 0, 1.0f));
    ASSERT_TRUE(switchTo("Blue", 2, 0.5f));
    // Green is there to push Blue out, so that Blue's log is complete. The names after finalize->
    // show that the director already carries the new scene's name when the old one is finalized.
    ASSERT_TRUE(switchTo("Green", 2, 0.5f));
    frames(2);
    // The first scene enters without a transition; the others update while theirs runs.
    EXPECT_EQ(lifeOf("Red"), (Life{"construct", "initialize", "transitionFinish", "update", "transitionStart", "update",
                                   "finalize->Blue", "destroy"}));
    EXPECT_EQ(lifeOf("Blue"), (Life{"construct", "initialize", "update", "transitionFinish", "update",
                                    "transitionStart", "update", "finalize->Green", "destroy"}));
}

TEST_F(SceneTest, SceneThatEntersAgainInitializesAgainAndKeepsUpdating) {
    auto* scene = static_cast<frw::core::scene*>(scenetest::createRed());
    for (int entry = 0; entry < 2; ++entry) {
        scene->onEnter();
        EXPECT_TRUE(scene->_initialized);
        frames(1);
        scene->onExit();
        EXPECT_FALSE(scene->_initialized);
        // A frame after leaving must log no update. The bare finalize-> in the log reflects a
        // director that was given no scene.
        frames(1);
    }
    scene->release();
    EXPECT_EQ(lifeOf("Red"), (Life{"construct", "initialize", "update", "finalize->", "initialize", "update",
                                   "finalize->", "destroy"}));
}

TEST_F(SceneTest, PopDetachesWithoutStoppingTheNode) {
    ASSERT_TRUE(switchTo("Red", 0, 1.0f));
    auto* scene = static_cast<frw::core::scene*>(running());
    engine::Node* node = engine::Node::create();
    scene->push(node, 7);
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_EQ(node->getZOrder(), 7);
    node->runAction(engine::MoveBy::create(1.0f, engine::Point(10.0f, 0.0f)));
    // The parent's reference goes with pop, so this one keeps the node readable.
    node->retain();
    scene->pop(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->release();
}

}  // namespace
