/*
 * Checks the value an action gives a node property at a chosen progress, with no main loop or
 * clock involved. Each table row prepares a fresh node, builds an action, starts it, applies one
 * progress, stops it and reads one property back as a float. The order matters: an action takes
 * its starting value from the node when it starts, so the preparation has to come first. A second
 * test checks that factories given nothing to run return null.
 */
#include "engine/action/ActionComposite.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionFade.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionMove.h"
#include "engine/action/ActionRotate.h"
#include "engine/action/ActionScale.h"
#include "engine/action/ActionTint.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// One reading of a node property after an action was applied at a progress.
struct ValueCase {
    // Named in the failure message, since all rows share one expectation.
    const char* what;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    // Passed straight to update: 0 is the start and 1 the end, so the durations in the table do
    // not affect the results.
    float progress;
    // Returns a float for colours, opacity and flags too, so that one comparison serves every row.
    std::function<float(Node*)> read;
    float expected;
};

float posX(Node* n) { return n->getPosition().x; }
float scaleX(Node* n) { return n->getScaleX(); }
float scaleY(Node* n) { return n->getScaleY(); }
float rotation(Node* n) { return n->getRotation(); }
float opacity(Node* n) { return n->getOpacity(); }
float red(Node* n) { return n->getColor().r; }
float green(Node* n) { return n->getColor().g; }
float visible(Node* n) { return n->isVisible() ? 1.0f : 0.0f; }

// For rows that start from a new node's defaults; an empty std::function would throw when called.
void nothing(Node*) {}

TEST(ActionValues, EachActionSetsItsPropertyAlongTheWay) {
    Director::reset();
    // Builds a new move on each call, so no two eases share one. Going from 0 to 100 makes the x
    // position read as eased progress in percent.
    auto move = [] { return MoveTo::create(1.0f, Point(100, 0)); };
    // Rotating from 350 to 10 takes the short +20, so halfway is 360, not wrapped to 0. From 10 to
    // 270 the difference of 260 exceeds half a turn and becomes -100: halfway is 10 - 50 = -40.
    // Fading out halfway gives 127.5, rounded to 128. With rate 2, ease in gives 0.5 squared =
    // 0.25 and ease out the square root of 0.25 = 0.5. Ease in-out gives 0.5 * 0.5 squared = 0.125
    // at 0.25, and the mirrored 0.875 at 0.75. Green tinted by -20 from 10 stops at 0.
    const ValueCase cases[] = {
        {"scale to, uniform", nothing, [] { return ScaleTo::create(1, 3.0f); }, 0.5f, scaleX, 2.0f},
        {"scale by, per axis", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(1, 2.0f, 0.5f); }, 1.0f,
         scaleY, 1.0f},
        {"scale by, x axis", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(1, 2.0f, 0.5f); }, 1.0f,
         scaleX, 4.0f},
        {"rotate to, the short way over 360", [](Node* n) { n->setRotation(350.0f); },
         [] { return RotateTo::create(1, 10.0f); }, 0.5f, rotation, 360.0f},
        {"rotate to, ends on the asked angle", [](Node* n) { n->setRotation(350.0f); },
         [] { return RotateTo::create(1, 10.0f); }, 1.0f, rotation, 10.0f},
        {"rotate to, the short way backwards", [](Node* n) { n->setRotation(10.0f); },
         [] { return RotateTo::create(1, 270.0f); }, 0.5f, rotation, -40.0f},
        {"rotate by, more than a turn", [](Node* n) { n->setRotation(15.0f); },
         [] { return RotateBy::create(1, 720.0f); }, 0.25f, rotation, 195.0f},
        {"fade in starts transparent", [](Node* n) { n->setOpacity(200); }, [] { return FadeIn::create(1); }, 0.0f,
         opacity, 0.0f},
        {"fade out", nothing, [] { return FadeOut::create(1); }, 0.5f, opacity, 128.0f},
        {"fade to, from the current opacity", [](Node* n) { n->setOpacity(100); },
         [] { return FadeTo::create(1, 200); }, 0.5f, opacity, 150.0f},
        {"tint to", [](Node* n) { n->setColor(Color3B(0, 100, 0)); }, [] { return TintTo::create(1, 200, 0, 0); }, 0.5f,
         red, 100.0f},
        {"tint by, clamped", [](Node* n) { n->setColor(Color3B(250, 10, 0)); },
         [] { return TintBy::create(1, 100, -20, 0); }, 1.0f, green, 0.0f},
        {"ease in", nothing, [&] { return EaseIn::create(move(), 2.0f); }, 0.5f, posX, 25.0f},
        {"ease out", nothing, [&] { return EaseOut::create(move(), 2.0f); }, 0.25f, posX, 50.0f},
        {"ease in-out, first half", nothing, [&] { return EaseInOut::create(move(), 2.0f); }, 0.25f, posX, 12.5f},
        {"ease in-out, second half", nothing, [&] { return EaseInOut::create(move(), 2.0f); }, 0.75f, posX, 87.5f},
        {"hide", nothing, [] { return Hide::create(); }, 1.0f, visible, 0.0f},
        {"show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); }, 1.0f, visible, 1.0f},
        {"place", nothing, [] { return Place::create(Point(9, 4)); }, 1.0f, posX, 9.0f},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        c.prepare(node);
        FiniteTimeAction* action = c.make();
        action->startWithTarget(node);
        action->update(c.progress);
        action->stop();
        // The tolerance covers float rounding in the interpolation and the powers.
        EXPECT_NEAR(c.read(node), c.expected, 1e-3f);
    }
    Director::reset();
}

TEST(ActionValues, FactoriesRefuseMissingActions) {
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // The vector type is spelled out to choose the overload that takes a list at run time.
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // One null among valid actions refuses the whole spawn; it is not skipped.
    EXPECT_EQ(Spawn::create(DelayTime::create(1), nullptr), nullptr);
    Director::reset();
}

}  // namespace
