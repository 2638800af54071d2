/*
 * Checks the conversion between a node's own coordinates and world coordinates for position,
 * anchor, rotation, scale and nesting. Expected points are worked out by hand and tried in both
 * directions, so the forward transform and its inverse have to agree. Rotation is in degrees,
 * clockwise, with y pointing up.
 */
#include "engine/director/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::Layer;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Scene;
using engine::Size;

namespace {

// Rotations go through float arithmetic, so points are compared to within a thousandth and not
// exactly.
void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTransformTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override { Director::reset(); }
};

// One row gives the properties of a node and a pair of matching points: local in the node's space
// and world where it has to land.
struct TransformCase {
    const char* what;
    Point anchor;
    bool ignoreAnchor;
    float rotation;
    float scaleX;
    float scaleY;
    Point local;
    Point world;
};

// A 100 x 50 node at (200, 100) with one property changed at a time.
TEST_F(NodeTransformTest, LocalPointsLandWhereTheNodesPropertiesPutThem) {
    // The anchor of a centred node is its local point (50, 25). In the scaled row, (100, 50) is
    // (50, 25) away from it, which becomes (100, 75) and lands at (300, 175). In the last row the
    // ignored anchor leaves the lower left corner at (200, 100) and the centre at (250, 125), so
    // half a turn carries the corner to (300, 150).
    const TransformCase cases[] = {
        {"origin at the position", {0, 0}, false, 0, 1, 1, {0, 0}, {200, 100}},
        {"centre anchor at the position", {0.5f, 0.5f}, false, 0, 1, 1, {50, 25}, {200, 100}},
        {"anchor ignored for the position", {0.5f, 0.5f}, true, 0, 1, 1, {0, 0}, {200, 100}},
        {"quarter turn clockwise about the anchor", {0.5f, 0.5f}, false, 90, 1, 1, {100, 25}, {200, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, false, 0, 2, 3, {100, 50}, {300, 175}},
        {"turned about the anchor with the origin at the position", {0.5f, 0.5f}, true, 180, 1, 1, {0, 0}, {300, 150}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        node->setRotation(c.rotation);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        expectNear(node->convertToWorldSpace(c.local), c.world);
        expectNear(node->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTransformTest, NestedNodesRoundTripThroughWorldSpace) {
    Node* root = Node::create();
    root->setPosition(30, -20);
    root->setScale(2.0f);
    Node* middle = Node::create();
    middle->setContentSize(Size(40, 40));
    middle->setAnchorPoint(Point(0.5f, 0.5f));
    middle->setRotation(30.0f);
    // Root doubles this to (20, 20) and adds its own (30, -20), which gives (50, 0). Middle's
    // rotation turns about its anchor and so does not move that point.
    middle->setPosition(10, 10);
    Node* leaf = Node::create();
    leaf->setPosition(5, 7);
    // A negative scale mirrors the leaf, so the inverse has to cope with a flipped axis as well as
    // with a turned parent.
    leaf->setScaleY(-1.5f);
    root->addChild(middle);
    middle->addChild(leaf);

    // The parent chain: root scales middle's offset from the root.
    expectNear(middle->convertToWorldSpace(middle->getAnchorPointInPoints()), Point(50, 0));
    const Point p(3.5f, -8.25f);
    expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
    const Point world(123.0f, 45.0f);
    expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(world)), world);
}

TEST_F(NodeTransformTest, BoundingBoxCoversTheTurnedContent) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(200, 100);
    node->setRotation(90.0f);
    // A quarter turn swaps the sides to 50 x 100 around the centre (200, 100), so the box runs
    // from 175 to 225 in x and from 50 to 150 in y.
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.getMinX(), 175.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 50.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 50.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 100.0f, 1e-3f);
}

TEST_F(NodeTransformTest, ScenesAndLayersFillTheWindowFromTheirPosition) {
    // Set before the two are created, because they take their size from the window.
    Director::getInstance()->setWindowSize(320, 480);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    for (Node* node : {static_cast<Node*>(scene), static_cast<Node*>(layer)}) {
        EXPECT_EQ(node->getContentSize(), Size(320, 480));
        EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
        // The position places the corner while scaling still works about the centre (160, 240), so
        // halving moves the corner from (0, 0) to (80, 120).
        node->setScale(0.5f);
        // Scaled about the window's centre.
        expectNear(node->convertToWorldSpace(Point(160, 240)), Point(160, 240));
        expectNear(node->convertToWorldSpace(Point(0, 0)), Point(80, 120));
    }
}

}  // namespace
