/*
 * Checks how a sprite is built from an XML definition and an atlas picture, steps through its
 * frames, and is placed on the screen. A test first writes the files into the temporary package,
 * then creates the sprite, drives it with update and position calls, and reads its fields. Where
 * several atlases compete, their sizes differ, so the texture width shows which was taken. Sprites
 * are released before the fixture clears the texture cache.
 */
#include "frw/res/sprite.h"

#include "frw/res/ResFixture.h"
#include "frw/res/animation.h"
#include "frw/res/frame.h"
#include "frw/res/spriteDefinition.h"
#include "support/ZipFile.h"

#include <string>
#include <vector>

namespace {

using frw::res::animation;
using frw::res::sprite;

// u0 and v0 are where the frame starts in the atlas, as fractions; u1 and v1 are its size, not its
// end. With the fixed 0.5, a 32-pixel atlas gives 16 x 16 frames, and u0 = 0.5 makes the frame end
// at 1.0. `delay` is in milliseconds: 100 is read as 0.1 s.
std::string frameXml(const char* u0, const char* v0, int delay, int trimX = 0, int trimY = 0) {
    return std::string(
               "<FRAME name=\"f\" tex=\"items0\" frame_x=\"0\" frame_y=\"0\" frame_width=\"16\" "
               "frame_height=\"16\" trimx=\"") +
           std::to_string(trimX) + "\" trimy=\"" + std::to_string(trimY) + "\" u0=\"" + u0 + "\" v0=\"" + v0 +
           "\" u1=\"0.5\" v1=\"0.5\" scalex=\"1\" scaley=\"1\" delay=\"" + std::to_string(delay) +
           "\" real_size_x=\"16\" real_size_y=\"16\"><COLLISIONBOX x=\"0\" y=\"0\" w=\"4\" h=\"4\"/></FRAME>";
}

// Character "hero": walk (3 frames of 100 ms, hotspot 20, 30), jump (3 frames,
// no loop), idle (one frame, delay 0) and a second "walk" that adds a fourth
// frame and clears the loop flag. Character "other": spin. Atlas: items0.
std::string heroXml() {
    // The top-left, top-right and bottom-left quarters of the atlas, so a frame change shows in
    // the texture rectangle.
    const std::string three = frameXml("0", "0", 100) + frameXml("0.5", "0", 100) + frameXml("0", "0.5", 100);
    return "<DEFS><Asset>"
           "<CHARACTER name=\"hero\" rot=\"0\">"
           "<ANIMATION name=\"walk\" hotspotx=\"20\" hotspoty=\"30\" loop=\"true\">" +
           three +
           "</ANIMATION>"
           "<ANIMATION name=\"jump\" hotspotx=\"0\" hotspoty=\"0\" loop=\"false\">" +
           three +
           "</ANIMATION>"
           "<ANIMATION name=\"idle\" hotspotx=\"0\" hotspoty=\"0\">" +
           frameXml("0.5", "0.5", 0) +
           "</ANIMATION>"
           "<ANIMATION name=\"walk\" hotspotx=\"20\" hotspoty=\"30\" loop=\"false\">" +
           frameXml("0.5", "0.5", 100) +
           "</ANIMATION>"
           "</CHARACTER>"
           "<CHARACTER name=\"other\"><ANIMATION name=\"spin\" loop=\"true\">" +
           frameXml("0", "0", 50) + "</ANIMATION></CHARACTER></Asset></DEFS>";
}

class ResSpriteTest : public restest::ResFixture {
protected:
    // No atlas is written here, so that each test can choose its format and size or leave it out.
    void SetUp() override {
        ResFixture::SetUp();
        writePackageFile("defs/hero.xml", heroXml());
    }
    void writeAtlas(const std::string& name, int size) {
        restest::writePicture(packagePath(name), size, size, engine::Color4B(0, 0, 255, 255));
    }
    sprite* hero() {
        writeAtlas("defs/items0.png", 32);
        return sprite::create("defs/hero.xml", "hero");
    }
};

// `frames` holds the frame index expected after each update, so its length is also the number of
// updates; `finished` is the state after the last one.
struct StepCase {
    const char* animation;
    bool loop;
    float dt;
    std::vector<int> frames;
    bool finished;
};

// The time count restarts from zero at each step and the remainder is lost: at 0.05 s walk steps
// on the third update and again on the sixth, not the fifth. The last frame also has to outlast
// its delay, so jump shows frame 2 twice before the sixth update finishes it. A stall adds 1/15 s,
// about 0.067, so two of them, 0.133, exceed 0.1 and make one step.
TEST_F(ResSpriteTest, AnimationStepsOneFrameWhenItsDelayIsExceeded) {
    const StepCase cases[] = {
        // 0.05 and 0.10 are not greater than the 0.1 s delay; 0.15 is.
        {"walk", true, 0.05f, {0, 0, 1, 1, 1, 2}, false},
        {"jump", false, 0.1f, {0, 1, 1, 2, 2, 2}, true},
        {"walk", true, 0.1f, {0, 1, 1, 2, 2, 3, 3, 0}, false},
        // A stall counts as 1/15 s: never more than one frame.
        {"jump", false, 0.5f, {0, 1, 1, 2, 2}, false},
        {"jump", false, 0.5f, {0, 1, 1, 2, 2, 2}, true},
        {"idle", false, 0.1f, {0}, true},
    };
    for (const StepCase& c : cases) {
        sprite* s = hero();
        ASSERT_NE(s, nullptr);
        // The flag passed here replaces the one from the XML: walk was left with loop off, yet
        // wraps from frame 3 to 0.
        s->playAnimation(c.animation, c.loop);
        animation* a = s->getCurrentAnimation();
        ASSERT_STREQ(a->_name, c.animation);
        std::vector<int> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            s->update(c.dt);
            seen.push_back(a->_currentFrame);
        }
        EXPECT_EQ(seen, c.frames) << c.animation << " dt " << c.dt;
        EXPECT_EQ(s->isAnimationFinished(), c.finished) << c.animation;
        EXPECT_EQ(a->_playing, !c.finished) << c.animation;
        s->release();
    }
}

TEST_F(ResSpriteTest, ReadsCharactersAnimationsAndFrames) {
    sprite* s = hero();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->_fromXml);
    EXPECT_EQ(s->_textureWidth, 32);
    EXPECT_EQ(s->_textureHeight, 32);
    ASSERT_EQ(s->_animations.size(), 4u);
    // The repeated "walk" added its frame and loop flag to the first one and stayed empty.
    animation* walk = s->getAnimation("walk");
    EXPECT_EQ(walk, s->_animations[0]);
    EXPECT_EQ(walk->_frames.size(), 4u);
    EXPECT_FALSE(walk->_loop);
    EXPECT_TRUE(s->_animations[3]->_frames.empty());
    EXPECT_EQ(walk->_hotspot, engine::Point(20.0f, 30.0f));
    EXPECT_EQ(walk->_frames[1]->_uvEnd, engine::Point(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(walk->_frames[1]->_delay, 0.1f);
    EXPECT_EQ(walk->_frames[1]->_animation, walk);
    EXPECT_EQ(s->getCurrentAnimation(), walk);
    EXPECT_FALSE(s->isAnimationFinished());
    EXPECT_EQ(s->frame(), engine::Rect(0.0f, 0.0f, 16.0f, 16.0f));
    EXPECT_EQ(s->getTextureRect(), s->frame());
    EXPECT_EQ(s->getAnimation("missing"), nullptr);
    s->release();

    EXPECT_EQ(sprite::create("defs/hero.xml", "nobody"), nullptr);
    EXPECT_EQ(sprite::create("defs/missing.xml", "hero"), nullptr);
    // create(name) never fails: a definition whose character is the file name is simply empty.
    sprite* empty = sprite::create("defs/hero.xml");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->_animations.empty());
    empty->release();
}

TEST_F(ResSpriteTest, UnknownAnimationsAndFramesChangeNothing) {
    sprite* s = hero();
    ASSERT_NE(s, nullptr);
    // Brings walk to frame 1, so a refused call that restarted the animation would show as frame
    // 0.
    s->update(0.15f);
    s->update(0.1f);
    animation* walk = s->getCurrentAnimation();
    ASSERT_EQ(walk->_currentFrame, 1);
    s->playAnimation("nothing");
    s->playAnimation(7);
    s->playAnimation(-1, true);
    EXPECT_EQ(s->getCurrentAnimation(), walk);
    EXPECT_EQ(walk->_currentFrame, 1);

    s->playAnimation(1, true);
    EXPECT_STREQ(s->getCurrentAnimation()->_name, "jump");
    EXPECT_TRUE(s->getCurrentAnimation()->_loop);

    s->position(50.0f, 60.0f);
    const engine::Point placed = s->getNodePosition();
    const engine::Rect picture = s->getTextureRect();
    // Jump has three frames; an index past the end is accepted and leaves the animation without a
    // current frame. Update and position then change nothing: position() still gives (50, 60), not
    // (90, 90). Playing an animation by name gets the sprite out of this state.
    s->setCurrentFrame(10);
    EXPECT_EQ(s->getCurrentAnimation()->getCurrentFrame(), nullptr);
    EXPECT_EQ(s->frame(), engine::Rect());
    s->update(0.5f);
    s->position(90.0f, 90.0f);
    EXPECT_EQ(s->getTextureRect(), picture);
    EXPECT_EQ(s->getNodePosition(), placed);
    EXPECT_EQ(s->position(), engine::Point(50.0f, 60.0f));
    s->playAnimation("walk");
    EXPECT_EQ(s->getCurrentAnimation()->_currentFrame, 0);
    s->release();
}

TEST_F(ResSpriteTest, ASecondDefinitionAppendsAndKeepsTheAtlas) {
    sprite* s = hero();
    ASSERT_NE(s, nullptr);
    engine::Texture2D* atlas = s->_texture;
    s->playAnimation("jump");
    writeAtlas("more/items0.png", 64);
    writePackageFile("more/other.xml", heroXml());
    ASSERT_TRUE(s->initWithXML("more/other.xml", "other"));
    // The four from hero plus spin. Loading again keeps the first texture, although a larger atlas
    // lies beside the second definition, and makes the first animation current again.
    ASSERT_EQ(s->_animations.size(), 5u);
    EXPECT_STREQ(s->_animations[4]->_name, "spin");
    EXPECT_EQ(s->_texture, atlas);
    EXPECT_EQ(s->getCurrentAnimation(), s->_animations[0]);
    s->release();
}

TEST_F(ResSpriteTest, AtlasIsSearchedAsPngThenJpgThenPvr) {
    using frw::res::spriteDefinition;
    // The folder part, with whichever slash it uses, is kept in front of the atlas name; without a
    // folder nothing is added.
    EXPECT_EQ(spriteDefinition::atlasCandidates("sub/dir/item.xml", "items0"),
              std::vector<std::string>({"sub/dir/items0.png", "sub/dir/items0.jpg", "sub/dir/items0.pvr"}));
    EXPECT_EQ(spriteDefinition::atlasCandidates("sub\\item.xml", "items0"),
              std::vector<std::string>({"sub\\items0.png", "sub\\items0.jpg", "sub\\items0.pvr"}));
    EXPECT_EQ(spriteDefinition::atlasCandidates("item.xml", "items0"),
              std::vector<std::string>({"items0.png", "items0.jpg", "items0.pvr"}));

    writeAtlas("defs/items0.jpg", 64);
    sprite* jpg = sprite::create("defs/hero.xml", "hero");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->_textureWidth, 64);
    jpg->release();
    writeAtlas("defs/items0.png", 32);
    sprite* png = sprite::create("defs/hero.xml", "hero");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->_textureWidth, 32);
    png->release();
}

TEST_F(ResSpriteTest, WithoutAtlasTheSpriteLoadsEmptyAndStandsStill) {
    sprite* s = sprite::create("defs/hero.xml", "hero");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_texture, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size());
    // With an atlas, these two updates would step to frame 1. The animations are loaded, but
    // without a texture time does not move them.
    s->update(0.5f);
    s->update(0.5f);
    EXPECT_EQ(s->getCurrentAnimation()->_currentFrame, 0);
    s->release();
}

struct PlacementCase {
    const char* what;
    sprite* (*make)();
    engine::Point ui;
    // The picture's size in design units.
    engine::Size size;
};

TEST_F(ResSpriteTest, EachCreationPathHasItsPlacement) {
    // A 480 x 800 device: ratio 1.5, black band 40 pixels.
    engine::Director::getInstance()->setWindowSize(480, 800);
    useScreen(engine::Point(1.5f, 1.5f), engine::Point(0.0f, 40.0f));
    restest::writePicture(packagePath("pic.png"), 40, 20, engine::Color4B(255, 255, 0, 255));
    writeAtlas("defs/items0.png", 32);
    // Position (10, 20) times 1.5 is (15, 30), and the band adds 40 to y, giving (15, 70). The
    // node sits at the picture's centre, so top-left placement adds half of 40 x 20 and expects
    // (35, 80). The hotspot case gives x = 15 + 8 - 20 = 3 and y = 70 + 8 - 30 = 48. The pictures
    // are not scaled by the ratio, so their size in design units is divided by 1.5.
    const PlacementCase cases[] = {
        {"top-left",
         [] { return sprite::create("pic.png"); },
         {15.0f + 20.0f, 30.0f + 10.0f + 40.0f},
         {40.0f / 1.5f, 20.0f / 1.5f}},
        {"centre",
         [] { return sprite::create("pic.png", "PIC"); },
         {15.0f, 30.0f + 40.0f},
         {40.0f / 1.5f, 20.0f / 1.5f}},
        // The hotspot (20, 30) of the 16 x 16 frame lands on the position.
        {"hotspot",
         [] { return sprite::create("defs/hero.xml", "hero"); },
         {15.0f + 8.0f - 20.0f, 30.0f + 8.0f - 30.0f + 40.0f},
         {16.0f / 1.5f, 16.0f / 1.5f}},
    };
    for (const PlacementCase& c : cases) {
        sprite* s = c.make();
        ASSERT_NE(s, nullptr) << c.what;
        s->position(10.0f, 20.0f);
        EXPECT_EQ(uiPosition(s), c.ui) << c.what;
        EXPECT_EQ(s->position(), engine::Point(10.0f, 20.0f)) << c.what;
        EXPECT_EQ(s->getPosition(), engine::Point(10.0f, 20.0f)) << c.what;
        EXPECT_FLOAT_EQ(s->size().width, c.size.width) << c.what;
        EXPECT_FLOAT_EQ(s->size().height, c.size.height) << c.what;
        s->release();
    }
}

TEST_F(ResSpriteTest, HotspotAndTrimAreTexturePixels) {
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    writeAtlas("defs/items0.png", 32);
    writePackageFile("defs/trim.xml",
                     "<D><Asset><CHARACTER name=\"t\"><ANIMATION name=\"a\" hotspotx=\"20\" "
                     "hotspoty=\"30\">" +
                         frameXml("0", "0", 100, 6, 4) + "</ANIMATION></CHARACTER></Asset></D>");
    sprite* s = hero();
    ASSERT_NE(s, nullptr);
    // The 32-pixel atlas is 16 points; a frame is 8 x 8 points.
    ASSERT_EQ(s->getContentSize(), engine::Size(8.0f, 8.0f));
    s->position(100.0f, 100.0f);
    // Half the 8-point frame is already added, so this is the centre of a frame whose corner is at
    // (100, 100).
    const engine::Point topLeft(100.0f + 4.0f, 100.0f + 4.0f);
    EXPECT_EQ(uiPosition(s), topLeft + engine::Point(-10.0f, -15.0f));
    sprite* trimmed = sprite::create("defs/trim.xml", "t");
    ASSERT_NE(trimmed, nullptr);
    trimmed->position(100.0f, 100.0f);
    // Hotspot (20, 30) is (10, 15) in points, which put the first sprite at (94, 89). Trim (6, 4)
    // becomes (3, 2) and moves this one to (97, 91), while its size stays that of the frame.
    EXPECT_EQ(uiPosition(trimmed), topLeft + engine::Point(-10.0f + 3.0f, -15.0f + 2.0f));
    EXPECT_EQ(trimmed->size(), engine::Size(8.0f, 8.0f));
    trimmed->release();
    s->release();
}

TEST_F(ResSpriteTest, InvisibleSpritesDoNotAnimate) {
    sprite* s = hero();
    ASSERT_NE(s, nullptr);
    s->visible(false);
    EXPECT_FALSE(s->isVisible());
    // Two updates of 0.06 s make 0.12, enough to pass the 0.1 s delay when visible, as the second
    // pair shows.
    s->update(0.06f);
    s->update(0.06f);
    EXPECT_EQ(s->getCurrentAnimation()->_currentFrame, 0);
    s->visible(true);
    s->update(0.06f);
    s->update(0.06f);
    EXPECT_EQ(s->getCurrentAnimation()->_currentFrame, 1);
    EXPECT_EQ(s->getTextureRect(), engine::Rect(16.0f, 0.0f, 16.0f, 16.0f));
    s->release();
}

TEST_F(ResSpriteTest, LongAnimationNamesAreCutButStillFound) {
    const std::string longName(80, 'n');
    writeAtlas("defs/items0.png", 32);
    writePackageFile("defs/long.xml", "<D><Asset><CHARACTER name=\"c\"><ANIMATION name=\"" + longName +
                                          "\" loop=\"true\">" + frameXml("0", "0", 100) +
                                          "</ANIMATION></CHARACTER></Asset></D>");
    sprite* s = sprite::create("defs/long.xml", "c");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->_animations.size(), 1u);
    // The stored name keeps 63 of the 80 characters. The single frame below shows that the frames
    // still reached their animation, although its full name no longer equals the stored one.
    EXPECT_EQ(std::string(s->_animations[0]->_name), longName.substr(0, 63));
    EXPECT_EQ(s->_animations[0]->_frames.size(), 1u);
    s->release();
}

// A PNG atlas damaged past its header gives way to the JPEG beside it, as a
// missing one does.
TEST_F(ResSpriteTest, ADamagedPngAtlasGivesWayToTheJpgBesideIt) {
    writeAtlas("defs/items0.jpg", 64);
    writeAtlas("defs/items0.png", 32);
    std::string bytes = testsupport::FileSandbox::contents(packagePath("defs/items0.png"));
    // Half the file keeps the header with the picture's size but loses pixel data, so reading the
    // header alone would not reveal the damage.
    bytes.resize(bytes.size() / 2);
    testsupport::writeFile(packagePath("defs/items0.png"), bytes);
    testing::internal::CaptureStderr();
    sprite* s = sprite::create("defs/hero.xml", "hero");
    testing::internal::GetCapturedStderr();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_textureWidth, 64);
    s->release();
}

// In a zipped package the atlas is looked for among the archive's entries:
// a JPEG atlas (the menu's background) is found there, not drawn black.
TEST_F(ResSpriteTest, AnAtlasIsFoundInsideAZippedPackage) {
    writeAtlas("defs/items0.jpg", 64);
    const std::string zip = packagePath("package.zip");
    testsupport::writeZip(zip,
                          {{"defs/hero.xml", heroXml()},
                           {"defs/items0.jpg", testsupport::FileSandbox::contents(packagePath("defs/items0.jpg"))}});
    // From here paths are looked up inside the archive, so its entries carry the same relative
    // names as the files in the folder. The loose JPEG still lies on disk, but outside the new
    // root.
    engine::FileUtils::getInstance()->setPackageRoot(zip);
    sprite* s = sprite::create("defs/hero.xml", "hero");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_textureWidth, 64);
    s->release();
}

}  // namespace
