/*
 * Builds coloured quads for several device sizes and checks their size, their placement and the
 * pixels they draw. A quad keeps the logical point it is given and turns it into device pixels by
 * way of _useRatio and _centred, so the tests set the device first, then the flags, then the
 * position. Objects made with new are given back with release().
 */
#include "frw/res/quad.h"

#include "frw/res/FontFixture.h"
#include "frw/res/manager.h"

#include <filesystem>

namespace {

using engine::Point;
using engine::Rect;
using frw::res::quad;

using QuadTest = fonttest::FontFixture;

TEST_F(QuadTest, CoversTheDeviceOrARectangleScaledByTheContentRatio) {
    useDevice(480, 800);
    const engine::Color3B red(255, 0, 0);
    quad* full = new quad("FULL", red);
    quad* part = new quad("PART", red, Rect(2.0f, 3.0f, 100.0f, 20.0f));
    for (quad* q : {full, part}) {
        EXPECT_EQ(q->_kind, frw::res::overlaybase::kKindQuad);
        EXPECT_TRUE(q->_useRatio);
        EXPECT_TRUE(q->_centred);
        EXPECT_EQ(q->getColor(), red);
        ASSERT_NE(q->getTexture(), nullptr);
    }
    // Device width 480 over 320 design units gives ratio 1.5. The full quad is the device plus one
    // pixel on each side, 482 x 802. The given rectangle has its size scaled, 100 x 20 to 150 x
    // 30, but its corner (2, 3) stays as it is.
    EXPECT_EQ(full->getTextureRect(), Rect(-1.0f, -1.0f, 482.0f, 802.0f));
    EXPECT_EQ(part->getTextureRect(), Rect(2.0f, 3.0f, 150.0f, 30.0f));
    full->release();
    part->release();
}

TEST_F(QuadTest, PositionFollowsTheRatioModeAndTheCentredFlag) {
    struct Case {
        int width, height;
        bool useRatio, centred;
        Point logical;
        Point centre;  // UI coordinates
    };
    // The quad is 100 x 20 design units.
    const Case cases[] = {
        {480, 320, false, true, {240, 160}, {240, 160}},            // wider than high: 480 x 320 design
        {480, 800, false, true, {160, 480}, {240, 800}},            // tall: 320 x 480 design, no band
        {480, 800, true, true, {100, 100}, {150, 190}},             // ratio 1.5 and band 40
        {480, 800, true, false, {100, 100}, {150 + 75, 190 + 15}},  // top-left corner given
        {768, 1024, false, false, {0, 0}, {120, 21.333334f}},       // half of 240 x 42.67
    };
    // Without the ratio mode the axes stretch separately: on 768 x 1024 the quad is 100 * 768 /
    // 320 = 240 wide and 20 * 1024 / 480 = 42.67 high.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        useDevice(c.width, c.height);
        quad* q = new quad("Q", engine::Color3B(0, 0, 0), Rect(0.0f, 0.0f, 100.0f, 20.0f));
        q->_useRatio = c.useRatio;
        q->_centred = c.centred;
        q->position(c.logical);
        const Point ui = uiPosition(q);
        EXPECT_NEAR(ui.x, c.centre.x, 1e-3);
        EXPECT_NEAR(ui.y, c.centre.y, 1e-3);
        EXPECT_EQ(q->position(), c.logical);
        q->release();
    }
}

TEST_F(QuadTest, DrawsItsColourWithOrWithoutTheWhitePicture) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "no picture");
        if (!picture) {
            // The cached texture has to go as well as the file, or the next quad could still find
            // the picture. The picture case runs first because the file is not put back.
            engine::TextureCache::getInstance()->removeAllTextures();
            std::filesystem::remove(packagePath("common/bianco.png"));
        }
        auto* m = new frw::res::manager("M", 0, 0, 0, 0);
        quad* q = new quad("Q", engine::Color3B(0, 0, 255), Rect(0.0f, 0.0f, 100.0f, 50.0f));
        EXPECT_EQ(q->getTexture() != nullptr, picture);
        q->push(m);
        q->position(160.0f, 240.0f);
        q->setOpacity(255);
        graphicstest::Canvas canvas(320, 480);
        canvas.draw(m);
        // Centred on (160, 240), the quad covers x 110 to 210 and y 215 to 265: (111, 216) is just
        // inside a corner, (160, 270) just below the edge.
        EXPECT_TRUE(graphicstest::near(canvas.pixel(160, 240), engine::Color4B(0, 0, 255, 255)));
        EXPECT_TRUE(graphicstest::near(canvas.pixel(111, 216), engine::Color4B(0, 0, 255, 255)));
        EXPECT_TRUE(graphicstest::near(canvas.pixel(160, 270), engine::Color4B(0, 0, 0, 255)));
        q->pop();
        EXPECT_EQ(m->getChildrenCount(), 0u);
        q->release();
        m->release();
    }
}

}  // namespace
