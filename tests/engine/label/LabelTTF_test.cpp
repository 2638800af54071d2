/*
 * Checks that a text label draws its string into a texture, takes its size from the result and
 * keeps one entry in the shared texture cache while it has text to show. Each test makes a label
 * and then reads its pixels, its content size or the cache count. The counts are absolute, so they
 * hold only when the cache is empty at the start of a test.
 */
#include "engine/label/LabelTTF.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;

// Starts at byte 3 and steps by 4, so it looks at the alpha of each RGBA pixel and ignores colour.
// A faint edge pixel counts as much as a solid one.
size_t inkedPixels(const Texture2D* texture) {
    size_t inked = 0;
    const std::vector<uint8_t>& p = texture->getPixels();
    for (size_t i = 3; i < p.size(); i += 4) inked += p[i] > 0;
    return inked;
}

using LabelTTFTest = GraphicsTest;

TEST_F(LabelTTFTest, RendersTextWithTheFallbackFont) {
    LabelTTF* label = LabelTTF::create("Hello", "NoSuchFont", 24);
    ASSERT_NE(label, nullptr);
    Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(label->getContentSize().width, 24.0f);
    EXPECT_GT(label->getContentSize().height, 20.0f);
    EXPECT_GT(inkedPixels(texture), 50u);
    EXPECT_EQ(TextureCache::getInstance()->size(), 1u);
}

TEST_F(LabelTTFTest, RendersAgainOnANewTextAndDropsTheOldTexture) {
    LabelTTF* label = LabelTTF::create("", "NoSuchFont", 20);
    ASSERT_NE(label, nullptr);
    // An empty string is a valid label that has no texture, so callers must expect null here.
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setString("Caf\xC3\xA9");
    const float shortWidth = label->getContentSize().width;
    EXPECT_GT(shortWidth, 0.0f);
    label->setString("Caf\xC3\xA9 au lait");
    EXPECT_GT(label->getContentSize().width, shortWidth);
    // Still one entry after two texts: the texture of the shorter text has left the cache.
    EXPECT_EQ(TextureCache::getInstance()->size(), 1u);
}

TEST_F(LabelTTFTest, FillsItsDimensionsAndWrapsInThem) {
    LabelTTF* label = LabelTTF::create("one two three four five six", "", 16, Size(60, 100), kTextAlignmentCenter);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(60, 100));
    // Wrapped lines reach well below the first one.
    const std::vector<uint8_t>& p = label->getTexture()->getPixels();
    bool inkLow = false;
    for (int y = 40; y < 100 && !inkLow; ++y) {
        for (int x = 0; x < 60; ++x) inkLow = inkLow || p[(size_t(y) * 60 + x) * 4 + 3] > 0;
    }
    EXPECT_TRUE(inkLow);
}

TEST_F(LabelTTFTest, FindsAPackageFontByName) {
    std::filesystem::create_directories(_package + "fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", _package + "fonts/Mono.ttf");
    LabelTTF* mono = LabelTTF::create("iiii", "Mono", 20);
    LabelTTF* sans = LabelTTF::create("iiii", "NoSuchFont", 20);
    ASSERT_TRUE(mono && sans);
    // In a monospaced font narrow letters are as wide as any.
    EXPECT_GT(mono->getContentSize().width, sans->getContentSize().width * 1.5f);
}

TEST_F(LabelTTFTest, LeavesTheCacheWhenDestroyed) {
    LabelTTF* label = new LabelTTF();
    ASSERT_TRUE(label->initWithString("bye", "", 12));
    EXPECT_EQ(TextureCache::getInstance()->size(), 1u);
    // The label came from new and was never autoreleased, so this drops its last reference and
    // destroys it at once.
    label->release();
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
}

}  // namespace
