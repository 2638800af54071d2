/*
 * Drives a menu with touches sent through the director's dispatcher and checks which item reacts,
 * when its action runs and which touches the menu leaves to others. The fixture's fallback
 * delegate counts the touches that get past the menu, so a test can tell a claimed touch from an
 * ignored one. A press selects an item, a move can unselect or select it again, and the release
 * runs the action if the item is still selected and enabled. The last two tests work on single
 * items without a scene or touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/node/Scene.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

using engine::Director;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::Node;
using engine::Point;
using engine::Size;

// Claims every touch that reaches it (the framework's input manager sits at priority 0 like this).
struct Fallback : engine::TouchDelegate {
    int began = 0;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override {
        ++began;
        return true;
    }
};

// A bare node with a size is enough as a picture here, because the tests look at visibility,
// colour and bounds but draw nothing.
Node* box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// A running scene holding a menu at the window centre (320, 480 of 640 x 960) with
// one 100 x 50 item at the menu's origin; touches go in view coordinates.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene = engine::Scene::create();
        menu = Menu::create();
        item = MenuItemSprite::create(box(100, 50), box(100, 50), box(100, 50), [this](engine::Ref* sender) {
            ++presses;
            lastSender = sender;
        });
        menu->addChild(item);
        scene->addChild(menu);
        // Running the scene brings the menu onto the stage, and that is what registers it with the
        // dispatcher.
        Director::getInstance()->runWithScene(scene);
        dispatcher()->addTargetedDelegate(&fallback, 0, true);
    }
    void TearDown() override {
        // The fallback is a member of the fixture, so the dispatcher must let go of it before the
        // fixture is destroyed.
        dispatcher()->removeDelegate(&fallback);
        Director::reset();
    }

    static engine::TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    // View coordinates of a point given relative to the item's centre (y up).
    static Point onItem(float dx, float dy) { return Point(320 + dx, 480 - dy); }
    // The three helpers pass the same first argument, 0, so that they describe a single touch from
    // press to release.
    void down(Point p) { dispatcher()->touchesBegan(0, p.x, p.y); }
    void move(Point p) { dispatcher()->touchesMoved(0, p.x, p.y); }
    void up(Point p) { dispatcher()->touchesEnded(0, p.x, p.y); }

    engine::Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;
    Fallback fallback;
    int presses = 0;
    engine::Ref* lastSender = nullptr;
};

TEST_F(MenuTest, PressOnTheItemSelectsItAndReleaseActivatesItOnce) {
    // The item reaches 50 to each side of its centre and 25 up and down, so (40, 20) lies just
    // inside a corner. In view coordinates it is (360, 460).
    down(onItem(40, 20));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_EQ(fallback.began, 0) << "the menu swallows what it claims";
    up(onItem(40, 20));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(lastSender, item);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DraggingOffRunsNothingAndDraggingBackRunsItOnce) {
    down(onItem(0, 0));
    // 80 is beyond the half width of 50, so the touch has left the item although the menu still
    // follows it.
    move(onItem(80, 0));
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    up(onItem(80, 0));
    EXPECT_EQ(presses, 0);

    down(onItem(0, 0));
    // 60 is beyond the half height of 25; the next move returns to the item before the release.
    move(onItem(0, 60));
    move(onItem(10, 10));
    EXPECT_TRUE(item->isSelected());
    up(onItem(10, 10));
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, TouchesOffItemsAndOnUnavailableItemsGoToOtherDelegates) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the fixture's objects as arguments.
        void (*prepare)(Menu* menu, MenuItem* item, engine::Scene* scene);
        Point at;
    };
    const Case cases[] = {
        {"off every item", [](Menu*, MenuItem*, engine::Scene*) {}, onItem(0, 100)},
        {"disabled item", [](Menu*, MenuItem* i, engine::Scene*) { i->setEnabled(false); }, onItem(0, 0)},
        {"invisible item", [](Menu*, MenuItem* i, engine::Scene*) { i->setVisible(false); }, onItem(0, 0)},
        {"invisible menu", [](Menu* m, MenuItem*, engine::Scene*) { m->setVisible(false); }, onItem(0, 0)},
        {"invisible ancestor", [](Menu*, MenuItem*, engine::Scene* s) { s->setVisible(false); }, onItem(0, 0)},
        {"disabled menu", [](Menu* m, MenuItem*, engine::Scene*) { m->setEnabled(false); }, onItem(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One menu and one item serve all rows, so whatever the previous row switched off is
        // switched on again. The press count is not reset, because it has to stay 0 through the
        // whole table.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setVisible(true);
        menu->setEnabled(true);
        scene->setVisible(true);
        fallback.began = 0;
        c.prepare(menu, item, scene);
        down(c.at);
        up(c.at);
        EXPECT_EQ(fallback.began, 1);
        EXPECT_EQ(presses, 0);
    }
}

TEST_F(MenuTest, AnItemDisabledDuringThePressIsNotActivated) {
    down(onItem(0, 0));
    // Disabling comes between press and release, so the item has to be checked again when the
    // touch ends, not only when it begins.
    item->setEnabled(false);
    up(onItem(0, 0));
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, TheTopMostItemTakesTheTouch) {
    int topPresses = 0;
    MenuItem* top = MenuItem::create([&](engine::Ref*) { ++topPresses; });
    top->setContentSize(Size(100, 50));
    // Measured from the menu's origin, this item covers x from -20 to 80 and the fixture's item
    // from -50 to 50. The touch at 20 lies on both and goes to the higher z-order; the one at -40
    // lies only on the lower item.
    top->setPosition(Point(30, 0));
    menu->addChild(top, 5);
    down(onItem(20, 0));
    up(onItem(20, 0));
    EXPECT_EQ(topPresses, 1);
    EXPECT_EQ(presses, 0);
    down(onItem(-40, 0));
    up(onItem(-40, 0));
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, TheMenuListensOnlyWhileOnTheStage) {
    EXPECT_TRUE(dispatcher()->isRegistered(menu));
    // Removal drops the scene's reference, so the test holds its own until the scene has taken the
    // menu back.
    menu->retain();
    menu->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(menu));
    down(onItem(0, 0));
    up(onItem(0, 0));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(fallback.began, 1);
    scene->addChild(menu);
    menu->release();
    down(onItem(0, 0));
    up(onItem(0, 0));
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, AnActionThatRemovesTheMenuIsSafe) {
    // This replaces the fixture's callback, so it has to count the press itself. It takes the menu
    // off the scene while the menu is still handling the release, so the code that runs after an
    // action must cope with a menu that has left its parent.
    item->setCallback([this](engine::Ref*) {
        ++presses;
        menu->removeFromParent();
    });
    down(onItem(0, 0));
    up(onItem(0, 0));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ACancelledTouchRunsNothing) {
    down(onItem(0, 0));
    // (320, 480) is the centre of the item, so the action stays unrun because of the cancel and
    // not because of the place.
    dispatcher()->touchesCancelled(0, 320, 480);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(presses, 0);
}

TEST(MenuItemSprite, ShowsThePictureOfItsStateAndTakesItsSizeFromTheNormalOne) {
    Director::reset();
    Node* normal = box(80, 40);
    Node* disabled = box(80, 40);
    MenuItemSprite* item = MenuItemSprite::create(normal, nullptr, disabled, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    item->selected();
    EXPECT_TRUE(normal->isVisible()) << "no selected picture: the normal one stays";
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    item->setOpacity(100);
    item->setColor(engine::Color3B(1, 2, 3));
    // The normal picture is hidden at this point and still gets the opacity: both pictures are
    // updated, not just the visible one.
    EXPECT_EQ(normal->getOpacity(), 100);
    EXPECT_EQ(disabled->getColor(), engine::Color3B(1, 2, 3));
    item->activate();  // no callback, disabled: nothing to run
    Director::reset();
}

TEST(MenuItemLabel, GreysOutWhenDisabledAndFollowsTheLabelsSize) {
    Director::reset();
    Node* label = box(60, 20);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(label, nullptr);
    // Set before disabling, because the item has to remember this colour while it shows grey and
    // give it back when enabled.
    item->setColor(engine::Color3B(250, 240, 230));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), engine::Color3B(126, 126, 126));
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), engine::Color3B(250, 240, 230));
    // The label is resized behind the item's back, so rect has to take the size from the label
    // when asked.
    label->setContentSize(Size(90, 20));
    EXPECT_EQ(item->rect().size, Size(90, 20));
    item->setScale(2.0f);
    item->selected();
    // Selecting enlarges by 1.2 relative to the item's own scale: 2.0 * 1.2 = 2.4. Unselecting
    // returns to 2.0, not to 1.
    EXPECT_FLOAT_EQ(item->getScale(), 2.4f);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 2.0f);
    Director::reset();
}

}  // namespace
