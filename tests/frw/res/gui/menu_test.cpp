/*
 * Checks menus, quads and labels mostly by calling them directly, without running frames or
 * tapping. The fixture supplies the 480 x 800 device and the scene, and the expected numbers
 * follow from that size. Each test releases what it creates, since no tear-down here does it.
 */
#include "frw/res/gui/menu.h"

#include "frw/res/gui/GuiFixture.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/quad.h"

#include <string>

namespace {

using engine::Point;
using frw::res::gui::label;
using frw::res::gui::menu;
using frw::res::gui::quad;

using GuiMenuTest = guitest::GuiFixture;

TEST_F(GuiMenuTest, StartsAtTheOriginAndUpdatesOnlyItsItems) {
    menu* m = new menu("M");
    EXPECT_EQ(m->getNodePosition(), Point(0.0f, 0.0f));
    EXPECT_EQ(m->getAnchorPoint(), Point(0.0f, 0.0f));
    EXPECT_EQ(m->_scene, nullptr);
    auto* b = new guitest::LoggedButton("B", 10.0f, 10.0f);
    m->push(b);
    // A plain engine node among the children must be passed over by update(), which reaches the
    // button alone.
    m->addChild(engine::Node::create());
    m->update(0.1f);
    m->update(0.1f);
    EXPECT_EQ(b->_updates, 2);
    // The casts pick the overload. Null pushes add nothing, so the count stays at the button and
    // the plain node.
    m->push(static_cast<frw::res::gui::button*>(nullptr));
    m->push(static_cast<quad*>(nullptr));
    EXPECT_EQ(m->getChildrenCount(), 2u);
    m->manager(_scene, 3);
    EXPECT_EQ(m->_scene, _scene);
    m->manager(nullptr, 0);
    EXPECT_EQ(m->_scene, nullptr);
    m->position(10.0f, 20.0f);
    // 10 * 1.5 = 15 and 20 * 1.5 + 40 = 70; the y value is not flipped.
    EXPECT_EQ(m->getNodePosition(), Point(15.0f, 70.0f));
    m->release();
    EXPECT_EQ(b->_menu, nullptr);
    b->release();
}

TEST_F(GuiMenuTest, QuadCoversItsRectangleAtAnyContentScale) {
    for (float factor : {1.0f, 640.0f / 480.0f}) {
        engine::Director::getInstance()->setContentScaleFactor(factor);
        quad* full = new quad("FULL", engine::Color3B(10, 20, 30));
        quad* part = new quad("PART", engine::Color3B(10, 20, 30), engine::Rect(0, 0, 64, 16));
        EXPECT_FALSE(full->isEnabled());
        EXPECT_EQ(full->getColor(), engine::Color3B(10, 20, 30));
        // Content size times scale must come out the same under both factors: the screen's 480 x
        // 800 plus 2 each way.
        EXPECT_FLOAT_EQ(full->getContentSize().width * full->scaleX(), 482.0f);
        EXPECT_FLOAT_EQ(full->getContentSize().height * full->scaleY(), 802.0f);
        EXPECT_FLOAT_EQ(part->getContentSize().width * part->scaleX(), 64.0f);
        EXPECT_FLOAT_EQ(part->getContentSize().height * part->scaleY(), 16.0f);
        part->color(300, 1, 2);
        // Colour parts are stored in a byte, so 300 wraps to 300 - 256 = 44.
        EXPECT_EQ(part->getColor(), engine::Color3B(44, 1, 2));
        full->release();
        part->release();
        // Drops textures loaded under this factor before the next pass sets another.
        engine::TextureCache::getInstance()->removeAllTextures();
    }
}

TEST_F(GuiMenuTest, LabelShowsFormattedTextCutAt2047Bytes) {
    label* l = new label("DejaVuSans", 12);
    EXPECT_EQ(l->_kind, frw::res::gui::item::kKindLabel);
    EXPECT_EQ(l->_name, "DejaVuSans");
    EXPECT_EQ(l->getLabel(), l->_ttf);
    l->text("%s %d", "Score", 12);
    EXPECT_EQ(l->_ttf->getString(), "Score 12");
    EXPECT_GT(l->size().width, 0.0f);
    const std::string longText(3000, 'x');
    l->text("%s", longText.c_str());
    // The 3000 bytes are cut rather than refused; 2047 leaves room for a terminator in 2048.
    EXPECT_EQ(l->_ttf->getString().size(), 2047u);
    l->release();
}

}  // namespace
