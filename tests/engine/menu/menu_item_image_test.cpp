/*
 * Checks how a menu item gets its pictures, either from files in a package folder or from sprite
 * frames set later. The fixture writes two real PNG files into a temporary folder and points the
 * package root there, so the tests can use bare file names. The director, the texture cache and
 * the package root are shared by the whole process, which is why teardown puts each of them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Image.h"
#include "engine/texture/TextureCache.h"
#include "support/TestPaths.h"

namespace {

using engine::MenuItemImage;
using engine::Size;

// A package folder holding two small pictures; the engine's package root points at it.
class MenuItemImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        _oldRoot = files()->getPackageRoot();
        _package = testsupport::makeTempDir("fizzle-menu-");
        writePicture("normal.png", 40, 20);
        writePicture("pressed.png", 40, 20);
        files()->setPackageRoot(_package);
    }
    void TearDown() override {
        engine::Director::reset();
        // Pictures loaded from this folder are dropped from the cache, so a later test cannot be
        // handed one of them.
        engine::TextureCache::getInstance()->removeAllTextures();
        files()->setPackageRoot(_oldRoot);
        // With an error code argument remove_all reports a failed deletion there instead of
        // throwing a filesystem error out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(_package, ignored);
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    void writePicture(const std::string& name, int width, int height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        // A failed ASSERT returns from this helper only; SetUp carries on after it.
        ASSERT_TRUE(engine::Image::savePng(_package + name, width, height, pixels.data()));
    }

    std::string _package;
    std::string _oldRoot;
};

TEST_F(MenuItemImageTest, BuildsFromPictureFilesWithOptionalSelectedAndDisabledOnes) {
    MenuItemImage* both = MenuItemImage::create("normal.png", "pressed.png", nullptr, nullptr);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->getContentSize(), Size(40, 20));
    EXPECT_NE(both->getSelectedImage(), nullptr);
    EXPECT_EQ(both->getDisabledImage(), nullptr);

    // A null name and an empty name both mean that there is no such picture.
    MenuItemImage* single = MenuItemImage::create("normal.png", nullptr, "", nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getSelectedImage(), nullptr);
}

TEST_F(MenuItemImageTest, AMissingNormalPictureFailsButLeavesAUsableItem) {
    EXPECT_EQ(MenuItemImage::create("missing.png", nullptr, nullptr, nullptr), nullptr);
    int presses = 0;
    auto* item = new MenuItemImage();
    // The callback is kept even though the picture fails to load, so activate below still reaches
    // it.
    EXPECT_FALSE(item->initWithNormalImage("missing.png", nullptr, nullptr, [&](engine::Ref*) { ++presses; }));
    item->activate();
    EXPECT_EQ(presses, 1);
    item->release();
}

TEST_F(MenuItemImageTest, SpriteFramesReplaceThePictures) {
    // No normal name at all is accepted, unlike the name of a missing file.
    MenuItemImage* item = MenuItemImage::create(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), nullptr);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("normal.png");
    ASSERT_NE(texture, nullptr);
    // The frame is 30 x 10 and the picture 40 x 20, so the size checked below can only come from
    // the frame.
    item->setNormalSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 30, 10)));
    item->setSelectedSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 10, 30, 10)));
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 10));
    item->selected();
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
}

}  // namespace
