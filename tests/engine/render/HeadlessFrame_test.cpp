/*
 * Draws small node trees on a headless canvas and compares single pixels with the colours expected
 * there. A test builds sprites from pictures or atlas frames, hangs them under a root node, draws
 * the root and then reads points with y counted up from the bottom. Points are chosen just inside
 * and just outside an edge, so a shift of one pixel is caught. Other tests save the frame as a PNG
 * and draw again after the textures are lost. The fixture supplies the temporary package and
 * clears the shared caches between tests.
 */
#include "engine/render/GraphicsFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Image.h"
#include "engine/texture/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using graphicstest::Canvas;
using graphicstest::GraphicsTest;
using graphicstest::kBlack;
using graphicstest::kBlue;
using graphicstest::kGreen;
using graphicstest::kRed;
using graphicstest::kWhite;
using graphicstest::kYellow;
using graphicstest::near;
using graphicstest::Picture;

using HeadlessFrameTest = GraphicsTest;

// A 10x10 red sprite centred on (30, 20) covers x 25..34 and y 15..24.
Node* sceneWithRedSprite() {
    Node* root = Node::create();
    // The key puts the texture in the cache, which is what lets the reload test at the end bring
    // it back.
    Sprite* sprite = Sprite::createWithTexture(Picture(10, 10).fill(0, 0, 10, 10, kRed).texture("red"));
    sprite->setPosition(30, 20);
    root->addChild(sprite);
    return root;
}

TEST_F(HeadlessFrameTest, DrawsASpriteWhereItStands) {
    Canvas canvas(64, 48);
    canvas.draw(sceneWithRedSprite());
    // The first two are opposite corner pixels. The sprite spans 30 - 5 = 25 up to, but not
    // including, 30 + 5 = 35.
    for (Point inside : {Point(25, 15), Point(34, 24), Point(30, 20)}) {
        EXPECT_TRUE(near(canvas.pixel(int(inside.x), int(inside.y)), kRed)) << inside.x << "," << inside.y;
    }
    // One pixel beyond the left, right, bottom and top edges in turn.
    for (Point outside : {Point(24, 20), Point(35, 20), Point(30, 14), Point(30, 25)}) {
        EXPECT_TRUE(near(canvas.pixel(int(outside.x), int(outside.y)), kBlack)) << outside.x << "," << outside.y;
    }
}

TEST_F(HeadlessFrameTest, TintsFadesScalesAndRotates) {
    Canvas canvas(64, 64);
    Node* root = Node::create();
    Sprite* tinted = Sprite::createWithTexture(Picture(8, 8).fill(0, 0, 8, 8, kWhite).texture("white"));
    tinted->setColor(Color3B(0, 255, 0));
    tinted->setOpacity(128);
    tinted->setPosition(10, 10);
    root->addChild(tinted);
    // 20x10, red on the left and blue on the right; turned a quarter
    // clockwise about its centre (40, 40) the red half is on top.
    Sprite* turned =
        Sprite::createWithTexture(Picture(20, 10).fill(0, 0, 10, 10, kRed).fill(10, 0, 10, 10, kBlue).texture("rb"));
    turned->setPosition(40, 40);
    // After the turn the sprite covers x 35..44 and y 30..49, with red from y 40 up. Point (33,
    // 40) lies inside the unturned shape, so black there proves the rotation.
    turned->setRotation(90);
    root->addChild(turned);
    // The same mirrored left-right around (40, 10).
    Sprite* mirrored = Sprite::createWithTexture(TextureCache::getInstance()->textureForKey("rb"));
    // The sprite covers x 30..49, and the flip puts blue on 30..39 and red on 40..49.
    mirrored->setFlipX(true);
    mirrored->setPosition(40, 10);
    root->addChild(mirrored);
    // Scaled twice: 8x8 becomes 16x16 around (10, 50).
    Sprite* scaled = Sprite::createWithTexture(TextureCache::getInstance()->textureForKey("white"));
    // The doubled sprite covers x 2..17 and y 42..57, so (3, 43) is inside and (1, 50) is outside.
    scaled->setScale(2);
    scaled->setPosition(10, 50);
    root->addChild(scaled);
    canvas.draw(root);

    // White tinted green is (0, 255, 0). At opacity 128 over black that gives 255 * 128 / 255 =
    // 128, and the canvas itself stays opaque.
    EXPECT_TRUE(near(canvas.pixel(10, 10), {0, 128, 0, 255}));
    EXPECT_TRUE(near(canvas.pixel(40, 45), kRed));
    EXPECT_TRUE(near(canvas.pixel(40, 35), kBlue));
    EXPECT_TRUE(near(canvas.pixel(33, 40), kBlack));
    EXPECT_TRUE(near(canvas.pixel(35, 10), kBlue));
    EXPECT_TRUE(near(canvas.pixel(45, 10), kRed));
    EXPECT_TRUE(near(canvas.pixel(3, 43), kWhite));
    EXPECT_TRUE(near(canvas.pixel(1, 50), kBlack));
}

TEST_F(HeadlessFrameTest, DrawsAtlasFramesRotatedTrimmedAndFlipped) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist"));
    Canvas canvas(100, 100);
    Node* root = Node::create();
    // Upright 8x16 around (20, 50): green top half, blue bottom half.
    Sprite* rot = Sprite::createWithSpriteFrameName("rot.png");
    rot->setPosition(20, 50);
    root->addChild(rot);
    // The same flipped upside down.
    Sprite* flipped = Sprite::createWithSpriteFrameName("rot.png");
    flipped->setPosition(40, 50);
    flipped->setFlipY(true);
    root->addChild(flipped);
    // A 20x20 box from (60, 40); its yellow square covers x 62..71, y 47..56.
    Sprite* trim = Sprite::createWithSpriteFrameName("trim.png");
    trim->setPosition(70, 50);
    root->addChild(trim);
    canvas.draw(root);

    EXPECT_TRUE(near(canvas.pixel(20, 55), kGreen));
    EXPECT_TRUE(near(canvas.pixel(20, 45), kBlue));
    EXPECT_TRUE(near(canvas.pixel(40, 55), kBlue));
    EXPECT_TRUE(near(canvas.pixel(40, 45), kGreen));
    EXPECT_TRUE(near(canvas.pixel(62, 47), kYellow));
    EXPECT_TRUE(near(canvas.pixel(71, 56), kYellow));
    EXPECT_TRUE(near(canvas.pixel(61, 50), kBlack));
    EXPECT_TRUE(near(canvas.pixel(66, 46), kBlack));
}

TEST_F(HeadlessFrameTest, ABatchDrawsItsChildrenFromItsTexture) {
    Canvas canvas(64, 64);
    Node* root = Node::create();
    SpriteBatchNode* batch = SpriteBatchNode::create("atlas.png");
    ASSERT_NE(batch, nullptr);
    root->addChild(batch);
    const Rect red(0, 0, 16, 16), yellow(40, 0, 10, 10);
    // The children are made without a texture of their own; the rectangles pick their parts of the
    // batch's atlas.
    Sprite* a = Sprite::createWithTexture(nullptr, red);
    a->setPosition(16, 16);
    batch->addChild(a);
    Sprite* b = Sprite::createWithTexture(nullptr, yellow);
    b->setPosition(48, 48);
    // Red covers x 8..23 and yellow x 43..52, so neither can hide the other, whatever order they
    // are drawn in.
    batch->addChild(b, -1);
    canvas.draw(root);
    EXPECT_TRUE(near(canvas.pixel(16, 16), kRed));
    EXPECT_TRUE(near(canvas.pixel(48, 48), kYellow));
    EXPECT_TRUE(near(canvas.pixel(32, 32), kBlack));
}

TEST_F(HeadlessFrameTest, ARectangleBeyondItsTextureStillDrawsItsBatch) {
    Canvas canvas(64, 64);
    Node* root = Node::create();
    Texture2D* white = Picture(4, 4).fill(0, 0, 4, 4, kWhite).texture("white");
    // Stretched past the texture's edges like a screen fill, then tinted.
    Sprite* fill = Sprite::createWithTexture(white, Rect(-1, -1, 34, 66));
    fill->setColor(Color3B(0, 0, 255));
    fill->setPosition(16, 32);
    root->addChild(fill);
    // Shares the texture with the fill and follows it directly, so it shows whether the odd
    // rectangle or its tint harms a neighbour.
    Sprite* plain = Sprite::createWithTexture(white);
    plain->setPosition(48, 32);
    root->addChild(plain);
    canvas.draw(root);
    EXPECT_TRUE(near(canvas.pixel(16, 32), kBlue));
    EXPECT_TRUE(near(canvas.pixel(48, 32), kWhite));
}

TEST_F(HeadlessFrameTest, WritesTheFrameAsALoadablePng) {
    Canvas canvas(64, 48);
    canvas.draw(sceneWithRedSprite());
    const std::string path = _package + "shot.png";
    ASSERT_TRUE(canvas.renderer().screenshot(path));
    Image shot;
    ASSERT_TRUE(shot.initWithFile(path));
    ASSERT_EQ(shot.getWidth(), 64);
    ASSERT_EQ(shot.getHeight(), 48);
    // Window point (30, 20) is row 48 - 1 - 20 of the picture.
    const uint8_t* p = &shot.getPixels()[(size_t(27) * 64 + 30) * 4];
    EXPECT_TRUE(near({p[0], p[1], p[2], p[3]}, kRed));
    // A folder that does not exist makes the call return false; it is not created.
    EXPECT_FALSE(canvas.renderer().screenshot(_package + "no/such/dir/shot.png"));
}

TEST_F(HeadlessFrameTest, KeepsDrawingRightAfterTexturesAreReloaded) {
    Canvas canvas(64, 48);
    Node* root = sceneWithRedSprite();
    canvas.draw(root);
    // A lost context: the backend forgets its textures, the cache reloads them.
    canvas.backend()->dropAllTextures();
    TextureCache::getInstance()->reloadAllTextures();
    canvas.draw(root);
    EXPECT_TRUE(near(canvas.pixel(30, 20), kRed));
    // This time nothing was dropped, so a reload must also work while the backend still holds the
    // textures.
    TextureCache::getInstance()->reloadAllTextures();
    canvas.draw(root);
    EXPECT_TRUE(near(canvas.pixel(30, 20), kRed));
}

}  // namespace
