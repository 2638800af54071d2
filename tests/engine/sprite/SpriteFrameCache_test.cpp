/*
 * Loads sprite atlas descriptions from the test's package into the shared SpriteFrameCache and
 * checks the frames that come out. A load reads the plist, finds its texture through the
 * TextureCache and registers one named frame per entry; a refused load returns false. The tests
 * cover the known description formats, the conversion from pixels to points, the search for the
 * texture, the refusals and the ways frames leave the cache. Descriptions that the package lacks
 * are written there before the load.
 */
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;

using SpriteFrameCacheTest = GraphicsTest;

TEST_F(SpriteFrameCacheTest, ReadsUprightRotatedAndTrimmedFrames) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    EXPECT_EQ(cache->size(), 3u);
    // The texture is looked up after the load, under the name of the picture and not of the
    // description, which shows that loading the frames also put the atlas into the texture cache.
    Texture2D* atlas = TextureCache::getInstance()->textureForKey("atlas.png");
    ASSERT_NE(atlas, nullptr);

    SpriteFrame* red = cache->spriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getTexture(), atlas);
    EXPECT_EQ(red->getRect(), Rect(0, 0, 16, 16));
    EXPECT_FALSE(red->isRotated());

    SpriteFrame* rot = cache->spriteFrameByName("rot.png");
    ASSERT_NE(rot, nullptr);
    EXPECT_TRUE(rot->isRotated());
    // The rect of a rotated frame keeps the upright size, 8 by 16, the same as its original size.
    // The turn is reported by isRotated alone, not by swapped sides.
    EXPECT_EQ(rot->getRect(), Rect(16, 0, 8, 16));
    EXPECT_EQ(rot->getOriginalSize(), Size(8, 16));

    SpriteFrame* trim = cache->spriteFrameByName("trim.png");
    ASSERT_NE(trim, nullptr);
    // For a trimmed frame the rect covers the 10 by 10 pixels left in the atlas, while the
    // original size still gives the 20 by 20 of the picture before trimming.
    EXPECT_EQ(trim->getRect(), Rect(40, 0, 10, 10));
    EXPECT_EQ(trim->getOffset(), Point(-3, 2));
    EXPECT_EQ(trim->getOriginalSize(), Size(20, 20));
    EXPECT_EQ(cache->spriteFrameByName("nothing.png"), nullptr);
}

// Copies a fixture of tests/fixtures/engine into the test's package.
void copyFixture(const std::string& package, const char* name) {
    // The same name serves for reading and writing, so the copy lands directly in the package
    // root. The package path has to end in a separator, since the two are simply joined.
    testsupport::writeFile(package + name, graphicstest::readFixture(name));
}

// Only the description is copied, as the package already holds atlas.png. The expected rects,
// offset and sizes equal those of atlas.plist, so both descriptions have to yield the same frames.
TEST_F(SpriteFrameCacheTest, ReadsTexturePackersFormatThree) {
    copyFixture(_package, "atlas-format3.plist");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas-format3.plist"));
    EXPECT_EQ(cache->size(), 3u);
    SpriteFrame* rot = cache->spriteFrameByName("rot.png");
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->getTexture(), TextureCache::getInstance()->textureForKey("atlas.png"));
    EXPECT_TRUE(rot->isRotated());
    EXPECT_EQ(rot->getRect(), Rect(16, 0, 8, 16));
    SpriteFrame* trim = cache->spriteFrameByName("trim.png");
    ASSERT_NE(trim, nullptr);
    EXPECT_FALSE(trim->isRotated());
    EXPECT_EQ(trim->getRect(), Rect(40, 0, 10, 10));
    EXPECT_EQ(trim->getOffset(), Point(-3, 2));
    EXPECT_EQ(trim->getOriginalSize(), Size(20, 20));
}

TEST_F(SpriteFrameCacheTest, AnAtlasWhoseTextureCannotBeDecodedIsRefusedWithTheReason) {
    copyFixture(_package, "atlas.pvr.ccz");
    std::string plist = graphicstest::readFixture("atlas-format3.plist");
    // rfind picks the last mention of the picture, and 26 is the length of the text being
    // replaced: 8 for the opening tag, 9 for the name and 9 for the closing tag. If the fixture
    // stopped containing that text, replace would throw and the test would fail here instead of
    // loading the unchanged atlas.
    plist.replace(plist.rfind("<string>atlas.png</string>"), 26, "<string>atlas.pvr.ccz</string>");
    testsupport::writeFile(_package + "packed.plist", plist);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("packed.plist"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("atlas: " + _package + "packed.plist refused: its texture " + _package +
                       "atlas.pvr.ccz cannot be used: compressed PVR textures (.pvr.ccz) cannot be decoded"),
              std::string::npos)
        << log;
    // A refusal is complete: no frame of the description stays behind without a texture.
    EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesAreInPointsOfTheAtlas) {
    // The factor is set before the load, and each pixel value of the description is then divided
    // by it. The rect {40, 0, 10, 10} becomes {20, 0, 5, 5}, the offset (-3, 2) becomes (-1.5, 1)
    // and the original size 20 becomes 10.
    Director::getInstance()->setContentScaleFactor(2.0f);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist"));
    SpriteFrame* trim = SpriteFrameCache::getInstance()->spriteFrameByName("trim.png");
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->getRect(), Rect(20, 0, 5, 5));
    EXPECT_EQ(trim->getOffset(), Point(-1.5f, 1));
    EXPECT_EQ(trim->getOriginalSize(), Size(10, 10));
}

// Describes one and the same trimmed frame in both older formats: format 0 has a key for each
// number, format 1 packs them into brace strings. The height of -20 in the format 0 entry has to
// come out as 20, so the sign of an original size is dropped.
TEST_F(SpriteFrameCacheTest, ReadsTheOlderFormats) {
    struct Case {
        const char* format;
        const char* frame;
    };
    const Case cases[] = {
        {"0",
         "<key>x</key><real>40</real><key>y</key><real>0</real><key>width</key><real>10</real>"
         "<key>height</key><real>10</real><key>offsetX</key><real>-3</real><key>offsetY</key><real>2</real>"
         "<key>originalWidth</key><integer>20</integer><key>originalHeight</key><integer>-20</integer>"},
        {"1",
         "<key>frame</key><string>{{40,0},{10,10}}</string><key>offset</key><string>{-3,2}</string>"
         "<key>sourceSize</key><string>{20,20}</string>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string name = std::string("format") + c.format + ".plist";
        testsupport::writeFile(_package + name,
                               std::string("<plist><dict><key>frames</key><dict><key>f") + c.format + "</key><dict>" +
                                   c.frame + "</dict></dict><key>metadata</key><dict><key>format</key><integer>" +
                                   c.format +
                                   "</integer><key>textureFileName</key><string>atlas.png</string></dict>"
                                   "</dict></plist>");
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name));
        // Each case names its frame after its format, f0 and f1, so the second lookup cannot be
        // satisfied by the frame the first case left in the cache.
        SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(std::string("f") + c.format);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), Rect(40, 0, 10, 10));
        EXPECT_EQ(frame->getOffset(), Point(-3, 2));
        EXPECT_EQ(frame->getOriginalSize(), Size(20, 20));
    }
}

// Without a textureFileName the texture is taken from the path of the description with its ending
// changed, here sub/atlas.plist to sub/atlas.png. The package root has an atlas.png too, so
// comparing with the texture under sub/ proves that the folder was kept.
TEST_F(SpriteFrameCacheTest, FindsTheTextureBesideTheDescriptionWithoutMetadata) {
    testsupport::writeFile(_package + "sub/atlas.plist",
                           "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
                           "<string>{{0,0},{16,16}}</string></dict></dict><key>metadata</key><dict>"
                           "<key>format</key><integer>2</integer></dict></dict></plist>");
    // The copy has to follow writeFile, which has made the sub folder by then; copy_file does not
    // create folders.
    std::filesystem::copy_file(_package + "atlas.png", _package + "sub/atlas.png");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sub/atlas.plist"));
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("a");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->textureForKey("sub/atlas.png"));
}

TEST_F(SpriteFrameCacheTest, RefusesADescriptionWithoutItsTexture) {
    testsupport::writeFile(_package + "lonely.plist",
                           "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
                           "<string>{{0,0},{16,16}}</string></dict></dict></dict></plist>");
    testsupport::writeFile(_package + "broken.plist", "<plist><dict><key>frames</key>");
    // Three different causes lead to the same refusal: a well-formed description with no picture
    // beside it, a plist that breaks off in the middle, and a file that does not exist.
    for (const char* file : {"lonely.plist", "broken.plist", "missing.plist"}) {
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file)) << file;
    }
    EXPECT_EQ(SpriteFrameCache::getInstance()->size(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovesByNameByFileAndWhenUnused) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));

    cache->removeSpriteFrameByName("red.png");
    EXPECT_EQ(cache->spriteFrameByName("red.png"), nullptr);
    // Loading the description again brings the removed frame back.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("atlas.plist"));
    ASSERT_NE(cache->spriteFrameByName("red.png"), nullptr);

    SpriteFrame* held = cache->spriteFrameByName("rot.png");
    // The extra reference marks the frame as in use. The other two frames are held by the cache
    // alone, so the purge drops them and the size falls from 3 to 1.
    held->retain();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->spriteFrameByName("rot.png"), held);

    cache->removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(cache->size(), 0u);
    // Removal by file takes even a frame in use out of the cache, but gives up just the cache's
    // own reference. The count of 1 is the reference taken above, which keeps the object valid
    // until the release.
    EXPECT_EQ(held->retainCount(), 1u);
    held->release();
}

// A format number outside 0 to 3, however large, is refused as a number,
// never cast to an int first (5e13 does not fit one).
TEST_F(SpriteFrameCacheTest, RefusesFormatNumbersOutsideTheKnownOnes) {
    int n = 0;
    // The large values pass the range of an int, and 3.99e38 and 1e40 pass that of a float as
    // well. With nan every ordered comparison is false, so a check that merely asks whether the
    // value is below 0 or above 3 would let it through.
    for (const char* format : {"5e13", "-1", "4", "3.99e38", "1e40", "nan", "-inf"}) {
        const std::string name = "bad" + std::to_string(n++) + ".plist";
        testsupport::writeFile(_package + name,
                               std::string("<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
                                           "<string>{{0,0},{16,16}}</string></dict></dict><key>metadata</key><dict>"
                                           "<key>format</key><real>") +
                                   format +
                                   "</real><key>textureFileName</key><string>atlas.png</string></dict>"
                                   "</dict></plist>");
        // The description names a picture that exists and has a valid frame, so the format number
        // is the one reason left for the refusal.
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name)) << format;
    }
}

}  // namespace
