/*
 * Checks how a sprite derives its content size and inner offset from a texture, a rectangle or a
 * trimmed frame, and what a batch node does to the children it is given. Failed creation has to
 * return null rather than an empty sprite or batch.
 */
#include "engine/sprite/Sprite.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;

using SpriteTest = GraphicsTest;

TEST_F(SpriteTest, ATextureRectSetsTheContentSize) {
    Sprite* whole = Sprite::create("atlas.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(64, 32));
    EXPECT_EQ(whole->getAnchorPoint(), Point(0.5f, 0.5f));
    whole->setTextureRect(Rect(4, 4, 10, 6));
    // The size follows the rectangle, and a plain rectangle has no trimming, so the offset
    // position stays at zero.
    EXPECT_EQ(whole->getContentSize(), Size(10, 6));
    EXPECT_EQ(whole->getOffsetPosition(), Point(0, 0));
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}

TEST_F(SpriteTest, ATrimmedFrameSitsByItsOffsetInItsUntrimmedBox) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(40, 0, 10, 10));
    // The trimmed square was at (2, 3) from the box's top-left: (2, 7) from its bottom-left.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(2, 7));
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    // Flipping mirrors the cut-out inside its box: x becomes 20 - 10 - 2 = 8 and y becomes 20 - 10
    // - 7 = 3.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(8, 3));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("trim.png")));
    EXPECT_FALSE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("red.png")));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
}

TEST_F(SpriteTest, ABatchTakesOnlySpritesAndGivesThemItsTexture) {
    SpriteBatchNode* batch = SpriteBatchNode::create("atlas.png", 4);
    ASSERT_NE(batch, nullptr);
    Texture2D* other = TextureCache::getInstance()->addImage("font.png");
    Sprite* sprite = Sprite::createWithTexture(other);
    // The sprite arrives with the texture of font.png; joining the batch replaces it with the
    // batch's own.
    batch->addChild(sprite);
    batch->addChild(Node::create());
    // The plain node was turned away, so only the sprite counts.
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(sprite->getTexture(), batch->getTexture());
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);
}

}  // namespace
