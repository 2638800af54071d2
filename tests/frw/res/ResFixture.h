#pragma once
// Shared by the resource tests: a screen with chosen ratios, pictures written
// into a temporary package, and a fixture with a clean engine over it.

#include "engine/director/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Image.h"
#include "engine/texture/TextureCache.h"
#include "frw/dsp/screen.h"
#include "support/FileSandbox.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace restest {

// A screen whose position ratio and black band the test picks.
class TestScreen : public frw::dsp::screen {
public:
    TestScreen(engine::Point ratio, engine::Point band) : _ratio(ratio) { _blackBand = band; }
    engine::Point getRatioPosition() override { return _ratio; }
    engine::Point getRatioContent() override { return _ratio; }

private:
    engine::Point _ratio;
};

// Writes a width x height picture of one colour; ".jpg" files are JPEG, others PNG.
inline void writePicture(const std::string& path, int width, int height, engine::Color4B colour) {
    testsupport::writeFile(path, "");
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (!jpeg) {
        ASSERT_TRUE(engine::Image::savePng(path, width, height, rgba.data())) << path;
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const int saved = IMG_SaveJPG(surface, path.c_str(), 95);
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << path;
}

// A clean engine with a window of the given size, a temporary package and a
// screen with ratio 1 and no band (replace _screen to change them).
class ResFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance()->setWindowSize(320, 480);
        _sandbox = std::make_unique<testsupport::FileSandbox>();
        useScreen(engine::Point(1.0f, 1.0f), engine::Point(0.0f, 0.0f));
    }
    void TearDown() override {
        _screen.reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        _sandbox.reset();
        engine::Director::reset();
    }
    void useScreen(engine::Point ratio, engine::Point band) {
        _screen.reset();
        _screen = std::make_unique<TestScreen>(ratio, band);
    }
    // A file of the temporary package.
    std::string packagePath(const std::string& name) const { return _sandbox->package() + name; }
    void writePackageFile(const std::string& name, const std::string& text) const {
        testsupport::writeFile(packagePath(name), text);
    }
    // The node's position in UI coordinates (top-left origin, y down).
    static engine::Point uiPosition(engine::Node* node) {
        return engine::Director::getInstance()->convertToUI(node->getNodePosition());
    }

    std::unique_ptr<testsupport::FileSandbox> _sandbox;
    std::unique_ptr<TestScreen> _screen;
};

}  // namespace restest
