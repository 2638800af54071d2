/*
 * Checks the order in which a node keeps and draws its children, how children are found by tag,
 * and how entering and leaving the stage spreads through a tree. The nodes used here write to a
 * shared list of strings when they are drawn, entered or left, so each order is checked by
 * comparing lists. The lists are held by plain pointer and must outlive the nodes that write to
 * them.
 */
#include "engine/director/Director.h"
#include "engine/node/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AffineTransform;
using engine::Director;
using engine::Node;
using engine::Renderer;

namespace {

// A node that writes its name into a log when drawn.
class Probe : public Node {
public:
    // The probe is returned autoreleased, so a parent or an explicit retain has to keep it.
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        Probe* probe = new Probe();
        probe->_log = log;
        probe->_name = name;
        probe->autorelease();
        return probe;
    }
    void draw(Renderer*, const AffineTransform&, float) override { _log->push_back(_name); }
    const std::string& name() const { return _name; }

private:
    std::vector<std::string>* _log = nullptr;
    std::string _name;
};

class NodeOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        parent = Probe::create(&drawn, "parent");
        // No other node holds this one, so the fixture keeps a reference until TearDown.
        parent->retain();
    }
    void TearDown() override {
        parent->release();
        Director::reset();
    }

    Probe* add(const std::string& name, int z) {
        Probe* child = Probe::create(&drawn, name);
        parent->addChild(child, z);
        return child;
    }
    std::vector<std::string> childNames() {
        std::vector<std::string> names;
        // The cast is valid only while every child of the parent is a Probe, so tests on this
        // fixture must not add other node types to it.
        for (Node* child : parent->getChildren()) names.push_back(static_cast<Probe*>(child)->name());
        return names;
    }
    std::vector<std::string> drawOrder() {
        // Cleared first, so that the result holds one traversal only.
        drawn.clear();
        // A null renderer will do, because Probe's draw never touches it.
        parent->visit(nullptr, AffineTransform::identity(), 1.0f);
        return drawn;
    }

    std::vector<std::string> drawn;
    Probe* parent = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(NodeOrderTest, ChildrenSortByZThenArrivalAndStayStable) {
    Probe* a = add("a", 0);
    Probe* b = add("b", 0);
    add("under", -1);
    Probe* top = add("top", 1);
    add("c", 0);
    EXPECT_EQ(childNames(), (Names{"under", "a", "b", "c", "top"}));

    // Removed and added again: to the end of its z group.
    a->retain();
    parent->removeChild(a, true);
    parent->addChild(a, 0);
    a->release();
    EXPECT_EQ(childNames(), (Names{"under", "b", "c", "a", "top"}));

    // Reordered within its group and into another one.
    parent->reorderChild(b, 0);
    parent->reorderChild(top, -1);
    EXPECT_EQ(childNames(), (Names{"under", "top", "c", "a", "b"}));

    // Repeated sorts do not shuffle equal z-orders.
    parent->sortAllChildren();
    EXPECT_EQ(childNames(), (Names{"under", "top", "c", "a", "b"}));
}

TEST_F(NodeOrderTest, NegativeZDrawsUnderTheParentAndInvisibleSubtreesAreSkipped) {
    add("front", 1);
    Probe* middle = add("middle", 0);
    Probe* back = add("back", -2);
    back->addChild(Probe::create(&drawn, "back.child"), -1);
    add("behind", -1);
    // Children below zero come first, in rising z, then the node itself, then the others. The same
    // rule applies inside back, whose child at -1 is drawn before it.
    EXPECT_EQ(drawOrder(), (Names{"back.child", "back", "behind", "parent", "middle", "front"}));

    back->setVisible(false);
    // Hiding back also silences back.child, which is itself still visible.
    EXPECT_EQ(drawOrder(), (Names{"behind", "parent", "middle", "front"}));

    // A z-order set on the child itself moves it under the parent too.
    middle->setZOrder(-1);
    // Now middle shares -1 with behind and follows it as the later arrival.
    EXPECT_EQ(drawOrder(), (Names{"behind", "middle", "parent", "front"}));
}

TEST_F(NodeOrderTest, TagsFindAndRemoveChildren) {
    Probe* tagged = Probe::create(&drawn, "tagged");
    parent->addChild(tagged, 0, 7);
    add("other", 0);
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(childNames(), Names{"other"});
}

// Enters and leaves with a log; may remove a sibling when it enters.
class Member : public Node {
public:
    Member(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    void onEnter() override {
        _log->push_back(_name + ":enter");
        // Runs before Node::onEnter, while the parent is still going through its children.
        if (_victim) _victim->removeFromParent();
        Node::onEnter();
    }
    void onExit() override {
        _log->push_back(_name + ":exit");
        Node::onExit();
    }
    // Not retained; null means that entering removes nobody.
    Node* _victim = nullptr;

private:
    std::vector<std::string>* _log;
    std::string _name;
};

TEST(NodeLife, EnterAndExitReachChildrenAndSurviveRemovalDuringEnter) {
    Director::reset();
    std::vector<std::string> log;
    Node* root = new Node();
    Member* first = new Member(&log, "first");
    Member* second = new Member(&log, "second");
    first->_victim = second;
    root->addChild(first);
    root->addChild(second);
    // With the test's reference gone only root holds second, so its removal during first's enter
    // destroys it. The loop over root's children has to survive that.
    second->release();

    root->onEnter();
    // The removed sibling was never entered, so it logs neither an enter nor an exit.
    EXPECT_EQ(log, (Names{"first:enter"}));
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(root->getChildrenCount(), 1u);

    // A child added to a running parent enters at once; removing it exits it.
    Member* late = new Member(&log, "late");
    root->addChild(late);
    EXPECT_TRUE(late->isRunning());
    root->removeChild(late, true);
    EXPECT_FALSE(late->isRunning());
    late->release();

    log.clear();
    root->onExit();
    EXPECT_EQ(log, (Names{"first:exit"}));
    EXPECT_FALSE(first->isRunning());
    first->release();
    root->release();
    Director::reset();
}

}  // namespace
