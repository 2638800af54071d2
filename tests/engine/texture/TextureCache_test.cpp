/*
 * Loads pictures through the shared TextureCache and checks what is cached, what the pixels hold
 * and when files are read. The cache keys textures by full path and holds a reference to each. The
 * size of a picture is known as soon as it is added, while its pixels are decoded when they are
 * drawn or asked for, and several tests change or damage the file between those two moments to
 * tell them apart.
 */
#include "engine/texture/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"

#include "engine/sprite/Sprite.h"
#include "support/FileSandbox.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;
using graphicstest::Picture;

using TextureCacheTest = GraphicsTest;

TEST_F(TextureCacheTest, SharesATextureByItsFullPath) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("atlas.png");
    ASSERT_NE(first, nullptr);
    // A leading slash and the absolute path both resolve to the same full path as the bare name,
    // so all three share one entry.
    EXPECT_EQ(cache->addImage("/atlas.png"), first);
    EXPECT_EQ(cache->addImage(_package + "atlas.png"), first);
    EXPECT_EQ(cache->textureForKey("atlas.png"), first);
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(first->getPixelsWide(), 64);
    EXPECT_EQ(first->getPixelsHigh(), 32);
}

TEST_F(TextureCacheTest, PurgesOnlyTexturesNobodyElseHolds) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* kept = cache->addImage("atlas.png");
    Texture2D* dropped = cache->addImage("font.png");
    ASSERT_TRUE(kept && dropped);
    // The cache holds one reference to each texture. This second one is what makes atlas.png count
    // as used in the purge below, while font.png is dropped.
    kept->retain();

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("atlas.png"), kept);
    EXPECT_EQ(cache->textureForKey("font.png"), nullptr);

    cache->removeTextureForKey("atlas.png");
    EXPECT_EQ(cache->size(), 0u);
    // Removal by key does not ask whether the texture is in use. The object survives on the test's
    // own reference, which is the one left in the count.
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
}

TEST_F(TextureCacheTest, FailsCleanlyOnWhatItCannotDecode) {
    // A real PNG under a .pvr name is refused as well: the container is not supported.
    Picture(2, 2).savePng(_package + "atlas-copy.pvr");
    testsupport::writeFile(_package + "text.png", "not a picture");
    TextureCache* cache = TextureCache::getInstance();
    for (const char* path : {"missing.png", "atlas-copy.pvr", "text.png", ""}) {
        EXPECT_EQ(cache->addImage(path), nullptr) << path;
    }
    // A failed load leaves no entry behind, not even an empty one under the requested path.
    EXPECT_EQ(cache->size(), 0u);
}

TEST_F(TextureCacheTest, SizesInPointsFollowTheContentScaleFactorAtLoad) {
    Director::getInstance()->setContentScaleFactor(2.0f);
    Texture2D* texture = TextureCache::getInstance()->addImage("atlas.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(64, 32));
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
    // The factor is the one at load: changing it later does not resize the texture.
    Director::getInstance()->setContentScaleFactor(1.0f);
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
}

// Each channel loses its low bits and is widened again by repeating its high ones. In RGB565, 200
// keeps 25 of 31 and returns as 206, 100 keeps 25 of 63 and returns as 101, and 50 keeps 6 of 31
// and returns as 49. In RGBA4444, 200 keeps 12 of 15 and returns as 12 * 17 = 204. Formats without
// alpha return 255 for it.
TEST_F(TextureCacheTest, PixelFormatsKeepOnlyTheirBits) {
    struct Case {
        Texture2D::PixelFormat format;
        Color4B expected;
    };
    // (200, 100, 50, 128) kept in each format, expanded back to 8 bits a channel.
    const Case cases[] = {
        {Texture2D::kPixelFormatRGBA8888, {200, 100, 50, 128}},
        {Texture2D::kPixelFormatRGB888, {200, 100, 50, 255}},
        {Texture2D::kPixelFormatRGB565, {206, 101, 49, 255}},
        {Texture2D::kPixelFormatRGBA4444, {204, 102, 51, 136}},
    };
    for (const Case& c : cases) {
        // The default format applies when a texture is made, so it has to be set before the
        // picture is turned into one.
        Texture2D::setDefaultAlphaPixelFormat(c.format);
        Texture2D* texture =
            Picture(1, 1).fill(0, 0, 1, 1, {200, 100, 50, 128}).texture("format" + std::to_string(c.format));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        const std::vector<uint8_t>& p = texture->getPixels();
        EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), c.expected) << "format " << c.format;
    }
}

// Takes the route through a file and the cache and expects the same reduced values as for a
// texture made straight from a picture.
TEST_F(TextureCacheTest, LoadsAFileUnderTheDefaultFormat) {
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::kPixelFormatRGB565);
    Picture(1, 1).fill(0, 0, 1, 1, {200, 100, 50, 128}).savePng(_package + "odd.png");
    Texture2D* texture = TextureCache::getInstance()->addImage("odd.png");
    ASSERT_NE(texture, nullptr);
    const std::vector<uint8_t>& p = texture->getPixels();
    EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), Color4B(206, 101, 49, 255));
}

TEST_F(TextureCacheTest, AFileTextureIsDecodedWhenDrawnAndReadFromItsFileAgainAfterALostContext) {
    graphicstest::Canvas canvas(64, 32);
    Texture2D* texture = TextureCache::getInstance()->addImage("atlas.png");
    ASSERT_NE(texture, nullptr);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Point(0, 0));
    canvas.draw(sprite);
    EXPECT_TRUE(graphicstest::near(canvas.pixel(8, 24), graphicstest::kRed));

    // The drawn texture keeps no copy of its own: after a lost context it
    // shows what the file holds now.
    Picture(64, 32).fill(0, 0, 64, 32, graphicstest::kBlue).savePng(_package + "atlas.png");
    canvas.draw(sprite);
    EXPECT_TRUE(graphicstest::near(canvas.pixel(8, 24), graphicstest::kRed)) << "uploaded once, not per frame";
    // Stands in for a lost context: the uploaded copy is gone, so the next draw has to read the
    // file again and finds the blue picture.
    canvas.backend()->dropAllTextures();
    canvas.draw(sprite);
    EXPECT_TRUE(graphicstest::near(canvas.pixel(8, 24), graphicstest::kBlue));

    // A file that is gone (or changed its size) draws nothing rather than garbage.
    std::filesystem::remove(_package + "atlas.png");
    TextureCache::getInstance()->reloadAllTextures();
    // The white background makes an empty draw visible: red or blue here would mean that old
    // pixels were still in use.
    canvas.draw(sprite, graphicstest::kWhite);
    EXPECT_TRUE(graphicstest::near(canvas.pixel(8, 24), graphicstest::kWhite));
    EXPECT_TRUE(texture->getPixels().empty());
    // The size was recorded at load and outlives the pixels, so layout that depends on it does not
    // shift when the file disappears.
    EXPECT_EQ(texture->getPixelsWide(), 64);
}

TEST_F(TextureCacheTest, SizesAndDecodesOnlyPngAndJpegOfSizesAPictureCanHave) {
    Picture(37, 21).savePng(_package + "wide.png");
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 19, 45, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(opaque, nullptr);
    ASSERT_EQ(IMG_SaveJPG(opaque, (_package + "tall.jpg").c_str(), 90), 0);
    SDL_FreeSurface(opaque);
    // The length is passed explicitly because the bytes contain a zero, at which a plain C string
    // would end. The data stops inside the first JPEG segment, before any that could state a size.
    testsupport::writeFile(_package + "cut.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    // A few bytes of header that claim a picture of 60000 x 60000 pixels.
    std::string huge = testsupport::readFile(_package + "wide.png");
    // In a PNG, width and height are two big-endian 32-bit numbers at offset 16, after the 8-byte
    // signature and the length and type of the first chunk. 0xEA60 is 60000; at 4 bytes a pixel
    // such a picture would need 14.4 GB.
    huge.replace(16, 8, std::string("\x00\x00\xEA\x60\x00\x00\xEA\x60", 8));
    testsupport::writeFile(_package + "huge.png", huge);
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(bitmap, nullptr);
    // Holds BMP data under a .png name, so the content and not the ending has to decide the
    // refusal.
    ASSERT_EQ(SDL_SaveBMP(bitmap, (_package + "bitmap.png").c_str()), 0);
    SDL_FreeSurface(bitmap);

    struct Case {
        const char* name;
        bool known;
        int width, height;
    };
    const Case cases[] = {
        {"wide.png", true, 37, 21}, {"tall.jpg", true, 19, 45},  {"cut.jpg", false, 0, 0},
        {"huge.png", false, 0, 0},  {"bitmap.png", false, 0, 0}, {"missing.png", false, 0, 0},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        // readSize and initWithFile have to agree on every file: a size reported for a picture
        // that is then refused would leave a texture that cannot be filled.
        EXPECT_EQ(Image::readSize(_package + c.name, width, height), c.known) << c.name;
        Image decoded;
        EXPECT_EQ(decoded.initWithFile(_package + c.name), c.known) << c.name;
        if (!c.known) continue;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        Texture2D* texture = TextureCache::getInstance()->addImage(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        // Pixels come out as 4 bytes each, even for the JPEG, which has no alpha: 37 * 21 * 4 =
        // 3108 and 19 * 45 * 4 = 3420.
        EXPECT_EQ(texture->getPixels().size(), size_t(c.width) * c.height * 4) << c.name;
    }
}

// A picture whose header reads but whose pixels do not is decoded once: it
// draws nothing from then on without its file being opened again each frame
// (a good file put in its place later is not even looked at).
TEST_F(TextureCacheTest, APictureDamagedPastItsHeaderIsDecodedOnce) {
    const std::string path = _package + "cut.png";
    Picture(8, 8).savePng(path);
    std::string bytes = testsupport::FileSandbox::contents(path);
    // Half of the file still contains the header, so addImage succeeds with a size and the damage
    // shows up when the pixels are asked for.
    bytes.resize(bytes.size() / 2);
    testsupport::writeFile(path, bytes);
    testing::internal::CaptureStderr();
    Texture2D* texture = TextureCache::getInstance()->addImage("cut.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->getPixels().empty());
    Picture(8, 8).savePng(path);
    // The file is whole again at this point, so an empty result proves that the failure was
    // remembered and the file not decoded a second time.
    EXPECT_TRUE(texture->getPixels().empty());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("W/files: " + path + " damaged, drawn empty"), std::string::npos) << said;
}

}  // namespace
