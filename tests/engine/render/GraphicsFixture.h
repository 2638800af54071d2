#pragma once

// Shared by the graphics tests: a temporary package holding the text fixtures
// of tests/fixtures/engine with their pictures drawn here, and a headless
// canvas that draws a node tree and reads pixels back.

#include "engine/director/Director.h"
#include "engine/label/BMFontConfiguration.h"
#include "engine/node/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace graphicstest {

using engine::Color4B;

// A picture being drawn: filled rectangles on a transparent ground.
class Picture {
public:
    Picture(int width, int height) : _width(width), _height(height), _rgba(size_t(width) * height * 4, 0) {}
    // Fills w x h pixels at (x, y), y down from the top row.
    Picture& fill(int x, int y, int w, int h, Color4B c) {
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) {
                uint8_t* p = &_rgba[(size_t(row) * _width + col) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        return *this;
    }
    engine::Image image() const {
        engine::Image image;
        image.initWithRgba(_width, _height, _rgba.data());
        return image;
    }
    void savePng(const std::string& path) const {
        ASSERT_TRUE(engine::Image::savePng(path, _width, _height, _rgba.data())) << path;
    }
    // A texture of the picture, kept in the texture cache under key.
    engine::Texture2D* texture(const std::string& key) const {
        return engine::TextureCache::getInstance()->addUIImage(image(), key);
    }

private:
    int _width, _height;
    std::vector<uint8_t> _rgba;
};

const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kYellow{255, 255, 0, 255};
const Color4B kWhite{255, 255, 255, 255};
const Color4B kBlack{0, 0, 0, 255};

inline std::string readFixture(const std::string& name) {
    std::ifstream in(testsupport::sourceDir() + "/tests/fixtures/engine/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test runs on a fresh temporary package with empty graphics caches, at
// content scale factor 1 unless it changes it.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _package = testsupport::makeTempDir("fizzle-graphics-");
        for (const char* name : {"atlas.plist", "font.fnt"}) testsupport::writeFile(_package + name, readFixture(name));
        Picture atlas(64, 32);
        atlas.fill(0, 0, 16, 16, kRed);
        // "rot.png" upright is 8x16, top green, bottom blue; turned a quarter
        // clockwise its top is on the right of a 16x8 block.
        atlas.fill(16, 0, 8, 8, kBlue).fill(24, 0, 8, 8, kGreen);
        atlas.fill(40, 0, 10, 10, kYellow);
        atlas.savePng(_package + "atlas.png");
        Picture font(32, 16);
        font.fill(0, 0, 8, 10, kRed).fill(8, 0, 6, 10, kGreen).fill(16, 0, 8, 10, kBlue).fill(24, 0, 8, 10, kWhite);
        font.savePng(_package + "font.png");

        engine::FileUtils* files = engine::FileUtils::getInstance();
        _oldRoot = files->getPackageRoot();
        _oldResources = files->getResourceDirectory();
        _oldPopupNotify = files->isPopupNotify();
        files->setPackageRoot(_package);
        files->setResourceDirectory("");
        // Missing files are part of several cases; no message for each.
        files->setPopupNotify(false);
        engine::Director::reset();
    }

    void TearDown() override {
        engine::Director::reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontConfiguration::purgeCache();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGBA8888);
        engine::FileUtils::getInstance()->setPackageRoot(_oldRoot);
        engine::FileUtils::getInstance()->setResourceDirectory(_oldResources);
        engine::FileUtils::getInstance()->setPopupNotify(_oldPopupNotify);
        std::filesystem::remove_all(_package);
    }

    std::string _package;

private:
    std::string _oldRoot;
    std::string _oldResources;
    bool _oldPopupNotify = true;
};

// A headless window of width x height pixels.
class Canvas {
public:
    Canvas(int width, int height)
        : _backend(engine::HeadlessRenderBackend::create(width, height)), _renderer(_backend.get()) {}

    // Draws one frame of root (and its children) over a clear colour.
    void draw(engine::Node* root, Color4B clear = kBlack) {
        _renderer.beginFrame(clear);
        root->visit(&_renderer, engine::AffineTransform::identity(), 1.0f);
        _renderer.endFrame();
        _pixels = _renderer.readPixels();
    }
    // The drawn colour at window point (x, y), y up from the bottom.
    Color4B pixel(int x, int y) const {
        const int row = _renderer.pixelHeight() - 1 - y;
        const uint8_t* p = &_pixels[(size_t(row) * _renderer.pixelWidth() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    engine::HeadlessRenderBackend* backend() { return _backend.get(); }
    engine::Renderer& renderer() { return _renderer; }

private:
    std::unique_ptr<engine::HeadlessRenderBackend> _backend;
    engine::Renderer _renderer;
    std::vector<uint8_t> _pixels;
};

// Colours equal within a rounding tolerance per channel.
inline ::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") want (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

}  // namespace graphicstest
