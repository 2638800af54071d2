/*
 * Tests the manager that holds overlays, orders them by priority and updates them in that order,
 * together with sprites, batches and data sheets. Pushing an overlay makes it a child, sets its
 * back pointer and takes a reference; popping undoes all three. Logging subclasses write to one
 * shared list, so the tests can compare the order of updates with the order of drawing. Positions
 * are given from the top left of a 320 x 480 screen and are flipped for the engine.
 */
#include "frw/res/manager.h"

#include "engine/label/LabelBMFont.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "frw/res/ResFixture.h"
#include "frw/res/managerBatch.h"
#include "frw/res/sprite.h"

#include <string>
#include <vector>

namespace {

using frw::res::manager;
using frw::res::managerBatch;
using frw::res::overlaybase;
using frw::res::sprite;

// Sprites and managers both write here, which makes their relative order visible. The list
// outlives a test, so SetUp clears it.
std::vector<std::string>& updates() {
    static std::vector<std::string> log;
    return log;
}

// A sprite that logs its updates by name.
class LoggedSprite : public sprite {
public:
    explicit LoggedSprite(const char* name) : sprite(name) {}
    void update(float dt) override {
        // The entry is written before the base update, so the log shows the order in which updates
        // begin.
        updates().push_back(_name);
        sprite::update(dt);
    }
};

// Logs and counts its own hook, to show where onUpdate falls among the overlays and that it runs
// without any.
class CountingManager : public manager {
public:
    CountingManager() : manager("COUNTING", 0, 0, 0, 0) {}
    void onUpdate(float) override {
        updates().push_back("onUpdate");
        ++_onUpdates;
    }
    int _onUpdates = 0;
};

class ResManagerTest : public restest::ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        updates().clear();
    }
    // The names of the manager's child overlays in drawing order.
    static std::vector<std::string> order(manager* m) {
        std::vector<std::string> names;
        for (engine::Node* child : m->getChildren()) {
            // The cast leaves out children that are plain engine nodes, which have no overlay
            // name.
            if (auto* o = dynamic_cast<overlaybase*>(child)) names.push_back(o->_name);
        }
        return names;
    }
};

TEST_F(ResManagerTest, NewOverlaysStartAtNormalPriorityInNoManager) {
    sprite* s = sprite::create();
    manager* m = new manager("M", 255, 155, 0, 0);
    EXPECT_EQ(s->_kind, overlaybase::kKindSprite);
    // A plain manager has no kind of its own, unlike a sprite or a batch.
    EXPECT_EQ(m->_kind, overlaybase::kKindNone);
    for (overlaybase* o : {static_cast<overlaybase*>(s), static_cast<overlaybase*>(m)}) {
        EXPECT_EQ(o->_priority, 1000);
        EXPECT_EQ(o->_manager, nullptr);
    }
    EXPECT_EQ(s->scale(), 1.0f);
    EXPECT_EQ(s->rotation(), 0.0f);
    EXPECT_EQ(s->position(), engine::Point(0.0f, 0.0f));
    EXPECT_EQ(m->_scene, nullptr);
    s->release();
    m->release();
}

TEST_F(ResManagerTest, TemplatePositionFlipsToEngineCoordinatesWithoutScaling) {
    // A ratio of 2 and a band of 40 are set so that any use of them would show: y comes out as 480
    // - 40 = 440, with neither applied.
    useScreen(engine::Point(2.0f, 2.0f), engine::Point(0.0f, 40.0f));
    manager* m = new manager("M", 0, 0, 0, 0);
    m->position(100.0f, 40.0f);
    EXPECT_EQ(m->getNodePosition(), engine::Point(100.0f, 440.0f));
    EXPECT_EQ(m->position(), engine::Point(100.0f, 40.0f));
    EXPECT_EQ(m->rect(), engine::Rect(100.0f, 40.0f, 320.0f, 480.0f));
    m->scale(2.0f);
    // The rectangle keeps the unscaled size, so the scale of 2 must not double it.
    EXPECT_EQ(m->rect().size, engine::Size(320.0f, 480.0f));
    m->release();
}

// Runs the same placement checks on an overlay over any engine node type. The y of 40 becomes 440
// in the engine and must read back as 40; the name passed in labels a failure.
template <class T>
void expectLogicalPlacement(const char* what) {
    auto* o = new frw::res::overlay<T>(what);
    o->position(100.0f, 40.0f);
    o->rotation(30.0f);
    o->scale(0.5f);
    EXPECT_EQ(o->getNodePosition(), engine::Point(100.0f, 440.0f)) << what;
    EXPECT_EQ(o->position(), engine::Point(100.0f, 40.0f)) << what;
    EXPECT_EQ(o->getRotation(), 30.0f) << what;
    EXPECT_EQ(o->scale(), 0.5f) << what;
    o->visible(false);
    EXPECT_FALSE(o->isVisible()) << what;
    o->release();
}

TEST_F(ResManagerTest, EveryEngineNodeTakesTheOverlayOperations) {
    expectLogicalPlacement<engine::Sprite>("sprite");
    expectLogicalPlacement<engine::LabelBMFont>("bitmap font");
    expectLogicalPlacement<engine::SpriteBatchNode>("batch");
    expectLogicalPlacement<engine::LabelTTF>("ttf");
}

TEST_F(ResManagerTest, PushIntoASecondManagerLeavesTheFirst) {
    manager* a = new manager("A", 0, 0, 0, 0);
    manager* b = new manager("B", 0, 0, 0, 0);
    sprite* s = sprite::create("S");
    s->push(a);
    EXPECT_EQ(s->getParent(), a);
    // No pop is needed first: the push itself takes the sprite out of its old manager.
    s->push(b);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(b->getChildrenCount(), 1u);
    EXPECT_EQ(s->_manager, b);
    // A pop aimed at a manager that does not hold the sprite changes nothing.
    a->pop(s);
    EXPECT_EQ(s->_manager, b);
    EXPECT_EQ(s->getParent(), b);
    s->pop();
    EXPECT_EQ(s->_manager, nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // Both managers have given back their references, leaving the one from create().
    EXPECT_EQ(s->retainCount(), 1u);
    s->release();
    a->release();
    b->release();
}

TEST_F(ResManagerTest, PopOfAnOverlayNeverPushedChangesNothing) {
    manager* m = new manager("M", 0, 0, 0, 0);
    sprite* inside = sprite::create("IN");
    sprite* outside = sprite::create("OUT");
    inside->push(m);
    // Neither way of popping an overlay that is in no manager may disturb the one that is, and
    // null is ignored in both directions.
    m->pop(outside);
    outside->pop();
    m->pop(nullptr);
    m->push(static_cast<overlaybase*>(nullptr));
    EXPECT_EQ(order(m), std::vector<std::string>({"IN"}));
    EXPECT_EQ(outside->_manager, nullptr);
    inside->pop();
    inside->release();
    outside->release();
    m->release();
}

TEST_F(ResManagerTest, UnknownKindsAreRecordedButAddNothing) {
    manager* m = new manager("M", 0, 0, 0, 0);
    // The braces turn the enum constants into int, since a braced list in a loop needs one element
    // type.
    for (int kind : {int{overlaybase::kKindNone}, int{overlaybase::kKindBmfont}, 7}) {
        sprite* s = sprite::create("ODD");
        s->_kind = kind;
        m->push(static_cast<overlaybase*>(s));
        // The back pointer is set before the kind is looked at, or at least regardless of it; with
        // no child added, the manager holds no reference, and the release below frees the sprite.
        EXPECT_EQ(s->_manager, m) << kind;
        EXPECT_EQ(m->getChildrenCount(), 0u) << kind;
        s->release();
    }
    m->release();
}

TEST_F(ResManagerTest, EqualPrioritiesKeepPushOrderAndAPriorityChangeGoesBehindItsGroup) {
    manager* m = new manager("M", 0, 0, 0, 0);
    std::vector<sprite*> sprites;
    for (const char* name : {"A", "B", "C", "D"}) {
        sprites.push_back(new LoggedSprite(name));
        sprites.back()->push(m);
    }
    // 900 is below the default 1000, so D moves from last to first.
    sprites[3]->priority(900);
    EXPECT_EQ(order(m), std::vector<std::string>({"D", "A", "B", "C"}));
    // A already has priority 1000. Setting it again still takes it out of its place and puts it
    // behind B and C, so the call is not a no-op.
    sprites[0]->priority(1000);
    EXPECT_EQ(order(m), std::vector<std::string>({"D", "B", "C", "A"}));
    EXPECT_EQ(sprites[0]->priority(), 1000);
    EXPECT_EQ(sprites[3]->_priority, 900);
    m->update(1.0f / 60.0f);
    EXPECT_EQ(updates(), std::vector<std::string>({"D", "B", "C", "A"}));
    for (sprite* s : sprites) {
        // One reference is the test's and one the manager's; the pop drops the second and the
        // release the first.
        EXPECT_EQ(s->retainCount(), 2u);
        s->pop();
        s->release();
    }
    m->release();
}

TEST_F(ResManagerTest, EmptyManagerStillCallsOnUpdate) {
    auto* m = new CountingManager();
    m->update(0.1f);
    m->update(0.1f);
    EXPECT_EQ(m->_onUpdates, 2);
    m->release();
}

TEST_F(ResManagerTest, BatchesUpdateAfterTheChildOverlaysThenOnUpdate) {
    restest::writePicture(packagePath("atlas.png"), 8, 8, engine::Color4B(255, 0, 0, 255));
    auto* m = new CountingManager();
    auto* batch = new managerBatch("atlas.png");
    // Stops the test here if the picture gave no batch node, because the lines below use it.
    ASSERT_NE(batch->_batch, nullptr);
    EXPECT_EQ(batch->_kind, overlaybase::kKindBatch);
    EXPECT_EQ(batch->_name, "atlas.png");
    sprite* batched = new LoggedSprite("BATCHED");
    batch->push(batched);
    EXPECT_EQ(batched->_batchManager, batch);
    // A batch draws with a single texture, so a sprite pushed into it takes that texture over.
    EXPECT_EQ(batched->getTexture(), batch->_batch->getTexture());
    batch->push(nullptr);
    m->push(batch);
    sprite* child = new LoggedSprite("CHILD");
    // With 1500 the child is drawn after the batch at 1000, yet it is updated first: batches wait
    // until the child overlays are done, whatever their priority.
    child->priority(1500);
    child->push(m);
    EXPECT_EQ(m->_batches.size(), 1u);
    m->update(0.1f);
    EXPECT_EQ(updates(), std::vector<std::string>({"CHILD", "BATCHED", "onUpdate"}));

    batched->pop();
    EXPECT_EQ(batched->_batchManager, nullptr);
    EXPECT_EQ(batch->_batch->getChildrenCount(), 0u);
    // The batch must leave both the list of batches and the children, or the manager would go on
    // updating it.
    batch->pop();
    EXPECT_TRUE(m->_batches.empty());
    EXPECT_EQ(order(m), std::vector<std::string>({"CHILD"}));
    batch->release();
    child->pop();
    child->release();
    batched->release();
    m->release();
}

TEST_F(ResManagerTest, SpritesFromTheDataSheetCache) {
    restest::writePicture(packagePath("sheet.png"), 16, 8, engine::Color4B(0, 255, 0, 255));
    // Two 8 x 8 frames side by side in one 16 x 8 picture: left starts at x 0 and right at x 8.
    writePackageFile("sheet.plist",
                     "<plist version=\"1.0\"><dict><key>frames</key><dict>"
                     "<key>left</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
                     "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                     "<key>sourceSize</key><string>{8,8}</string></dict>"
                     "<key>right</key><dict><key>frame</key><string>{{8,0},{8,8}}</string>"
                     "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                     "<key>sourceSize</key><string>{8,8}</string></dict></dict>"
                     "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                     "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    manager* m = new manager("M", 0, 0, 0, 0);
    m->addSpriteDataSheet("sheet.plist");
    ASSERT_NE(m->getSpriteFrame("right"), nullptr);
    sprite* s = m->createSpriteFromDataSheet("right");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_name, "right");
    EXPECT_EQ(s->getTextureRect(), engine::Rect(8.0f, 0.0f, 8.0f, 8.0f));
    EXPECT_TRUE(s->_centred);
    EXPECT_EQ(m->createSpriteFromDataSheet("missing"), nullptr);
    // The argument is a frame name, not a sheet: right goes and left stays. The sprite already
    // made from it is still released normally below.
    m->removeSpritesFromDataSheet("right");
    EXPECT_EQ(m->getSpriteFrame("right"), nullptr);
    EXPECT_NE(m->getSpriteFrame("left"), nullptr);
    // A sheet named as a sprite's file gives its first frame.
    sprite* first = sprite::create("sheet.plist", "FIRST");
    ASSERT_NE(first, nullptr);
    // The rectangle at x 0 is that of the left frame, not the whole 16 x 8 picture.
    EXPECT_EQ(first->getTextureRect(), engine::Rect(0.0f, 0.0f, 8.0f, 8.0f));
    first->release();
    s->release();
    m->release();
}

}  // namespace
