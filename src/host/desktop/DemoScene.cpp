/*
 * Builds a self-contained demo screen whose art is computed at start instead of loaded. Pixel
 * formulas fill pictures in memory, which become textures kept by the cache, while a system font
 * is rasterised into an atlas and description on disk for the bitmap-font label. The scene's init
 * places these as children in window fractions, and a button press updates the count and adds a
 * jump to the ball. Ball and counter may be missing when their texture or font could not be made,
 * so later code tests both pointers before use.
 */
#include "host/desktop/DemoScene.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/ActionComposite.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionMove.h"
#include "engine/action/ActionRotate.h"
#include "engine/action/ActionScale.h"
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/node/LayerColor.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace host {

namespace {

using engine::Point;

// A fixed path: where this font is absent, generateBitmapFont returns an empty path and the scene
// runs without its counter label.
const char* const kGlyphFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kGlyphPointSize = 30;
// Fixed page width in pixels; the page's height follows from how many rows the glyphs fill.
constexpr int kAtlasWidth = 512;

// Colour formulas here overshoot 1, and converting an out-of-range float to uint8_t is undefined,
// so set() passes every channel through this first.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// RGBA pixels, top row first.
struct Picture {
    int width;
    int height;
    std::vector<uint8_t> rgba;

    // Starts fully transparent, so atlas pixels no glyph covers stay invisible. The cast comes
    // first so that the product is computed in size_t, not int.
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    // Channels run from 0 to 1 and are truncated after scaling: 1.0 gives 255, 0.5 gives 127. The
    // position is not checked, so callers must stay inside width and height.
    void set(int x, int y, float r, float g, float b, float a) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = static_cast<uint8_t>(clamp01(r) * 255.0f);
        p[1] = static_cast<uint8_t>(clamp01(g) * 255.0f);
        p[2] = static_cast<uint8_t>(clamp01(b) * 255.0f);
        p[3] = static_cast<uint8_t>(clamp01(a) * 255.0f);
    }
};

// A texture kept by the cache under key (made once per process).
engine::Texture2D* cachedTexture(const std::string& key, const Picture& picture) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The key alone decides: once a texture is stored under it, later calls get that texture
    // whatever picture they pass.
    if (engine::Texture2D* kept = cache->textureForKey(key)) return kept;
    auto* texture = new engine::Texture2D();
    engine::Texture2D* result = nullptr;
    if (texture->initWithData(picture.rgba.data(), picture.width, picture.height,
                              engine::Texture2D::kPixelFormatRGBA8888)) {
        result = cache->addTexture(texture, key);
    }
    // Gives up the reference that came with new. After a failed initWithData this frees the
    // texture, and the caller gets null.
    texture->release();
    return result;
}

// A shaded orange ball lit from the top left, with a soft edge.
Picture drawBall(int size) {
    Picture picture(size, size);
    // One pixel less than half the size leaves room for the soft edge; for size 128 the radius is
    // 63.
    const float radius = size * 0.5f - 1.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the half, so the ball comes out symmetric
            // about the middle of the picture.
            const float dx = x + 0.5f - size * 0.5f;
            const float dy = y + 0.5f - size * 0.5f;
            // Alpha is the distance left to the rim, capped at 1: with radius 63, a pixel 62.4
            // from the centre gets 0.6 and one beyond 63 gets 0.
            const float edge = clamp01(radius - std::sqrt(dx * dx + dy * dy));
            // Moves the brightest point up and left of the centre by 0.35 of the radius, about 22
            // pixels for radius 63, since row 0 is the top.
            const float hx = dx + radius * 0.35f;
            const float hy = dy + radius * 0.35f;
            const float light = 1.0f - clamp01(std::sqrt(hx * hx + hy * hy) / (radius * 1.6f));
            // The high power confines the white highlight to the brightest spot: light 0.9 adds
            // about 0.43, light 0.5 only about 0.004.
            const float shine = std::pow(light, 8.0f);
            picture.set(x, y, 0.35f + 0.65f * light + shine, 0.15f + 0.45f * light + shine, 0.05f + shine, edge);
        }
    }
    return picture;
}

// A rounded button face with a vertical gradient and a light rim.
Picture drawButton(int width, int height, float red, float green, float blue) {
    Picture picture(width, height);
    const float corner = height * 0.3f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The nearest point of an inner rectangle inset by the corner radius. In the middle it
            // is the pixel itself, so the distance is 0; near a corner it is the arc's centre,
            // which rounds the shape. A 280x88 button has corner 26.4, so cx stays within 26.4 to
            // 253.6.
            const float cx = std::min(std::max(x + 0.5f, corner), width - corner);
            const float cy = std::min(std::max(y + 0.5f, corner), height - corner);
            const float dx = x + 0.5f - cx;
            const float dy = y + 0.5f - cy;
            const float inside = corner - std::sqrt(dx * dx + dy * dy);
            // Brightness falls from 1.15 at the top row to about 0.65 at the bottom.
            const float shade = 1.15f - 0.5f * static_cast<float>(y) / height;
            // Pixels less than 4 from the outline are brightened by 1.4, which draws the rim;
            // set() clamps any overshoot.
            const float rim = inside < 4.0f ? 1.4f : 1.0f;
            picture.set(x, y, red * shade * rim, green * shade * rim, blue * shade * rim, clamp01(inside));
        }
    }
    return picture;
}

// Renders the printable ASCII glyphs of DejaVu Sans Bold into a page picture
// and writes it with its AngelCode text description into dir. Returns the
// .fnt path, or empty when the font or the files cannot be made.
std::string generateBitmapFont(const std::string& dir) {
    const std::string fntPath = dir + "demo-font.fnt";
    const std::string pagePath = dir + "demo-font.png";
    // Initialises the font library only when nobody has yet, because TTF_Init calls are counted.
    if (!TTF_WasInit() && TTF_Init() != 0) return "";
    TTF_Font* font = TTF_OpenFont(kGlyphFont, kGlyphPointSize);
    if (!font) return "";

    // One glyph's cell on the page in pixels, and how far the pen moves after it.
    struct Glyph {
        int code, x, y, width, height, advance;
    };
    std::vector<Glyph> glyphs;
    std::vector<SDL_Surface*> surfaces;
    const int lineHeight = TTF_FontHeight(font);
    int penX = 0;
    int penY = 0;
    for (int code = 32; code < 127; ++code) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics(font, static_cast<Uint16>(code), &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        SDL_Surface* rendered = TTF_RenderGlyph_Blended(font, static_cast<Uint16>(code), SDL_Color{255, 255, 255, 255});
        // Converts to R, G, B, A byte order, the layout of Picture, so rows can later be copied
        // byte for byte. SDL_FreeSurface accepts null, so a failed rendering needs no separate
        // path.
        SDL_Surface* glyph = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(rendered);
        const int width = glyph ? glyph->w : 0;
        // Starts a new row when the glyph would cross the right edge: at penX 500 a glyph 20 wide
        // would reach 520, past 512. The two-pixel gaps keep neighbours from bleeding in when the
        // label is scaled.
        if (penX + width > kAtlasWidth) {
            penX = 0;
            penY += lineHeight + 2;
        }
        // A glyph without a surface is still listed with zero size, so its advance is kept. Both
        // vectors grow together, and the copy loop below relies on their shared index.
        glyphs.push_back({code, penX, penY, width, glyph ? glyph->h : 0, advance});
        surfaces.push_back(glyph);
        penX += width + 2;
    }
    TTF_CloseFont(font);

    // penY is the top of the last row, so one more row height is needed; the size is known only
    // after all glyphs are placed.
    Picture page(kAtlasWidth, penY + lineHeight + 2);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SDL_Surface* glyph = surfaces[i];
        if (!glyph) continue;
        SDL_LockSurface(glyph);
        for (int y = 0; y < glyph->h; ++y) {
            // Rows are stepped by pitch, not width times 4, because SDL may pad them.
            const auto* row = static_cast<const uint8_t*>(glyph->pixels) + static_cast<size_t>(y) * glyph->pitch;
            std::copy(row, row + glyph->w * 4,
                      &page.rgba[(static_cast<size_t>(glyphs[i].y + y) * page.width + glyphs[i].x) * 4]);
        }
        SDL_UnlockSurface(glyph);
        SDL_FreeSurface(glyph);
    }
    if (!engine::Image::savePng(pagePath, page.width, page.height, page.rgba.data())) return "";

    FILE* file = std::fopen(fntPath.c_str(), "w");
    if (!file) return "";
    std::fprintf(file, "info face=\"DemoFont\" size=%d bold=1 italic=0 charset=\"\" unicode=1 padding=0,0,0,0\n",
                 kGlyphPointSize);
    std::fprintf(file, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight, lineHeight,
                 page.width, page.height);
    std::fprintf(file, "page id=0 file=\"demo-font.png\"\nchars count=%zu\n", glyphs.size());
    for (const Glyph& g : glyphs) {
        std::fprintf(file, "char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15\n",
                     g.code, g.x, g.y, g.width, g.height, g.advance);
    }
    // Buffered text may reach the disk only at close, so a failure here means the description is
    // incomplete.
    const bool written = std::fclose(file) == 0;
    return written ? fntPath : "";
}

}  // namespace

// Two-step creation: when init fails the new object is released and null returned; otherwise the
// autorelease pool takes over the first reference, so a caller that keeps the scene must retain
// it.
DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool DemoScene::init() {
    if (!Scene::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Sizes were chosen for a screen 320 wide: a 640-wide window gives unit 2, so the 128-pixel
    // ball is drawn at scale 1.
    const float unit = win.width / 320.0f;

    addChild(engine::LayerColor::create(engine::Color4B(24, 32, 64, 255)), -2);
    engine::LayerColor* panel =
        engine::LayerColor::create(engine::Color4B(48, 72, 128, 255), win.width, win.height * 0.5f);
    // Half the window high and starting at a quarter, the panel covers the middle band. Negative
    // orders keep both backgrounds behind the other children.
    panel->setPosition(Point(0.0f, win.height * 0.25f));
    addChild(panel, -1);

    if (engine::Texture2D* ballTexture = cachedTexture("demo/ball", drawBall(128))) {
        _ball = engine::Sprite::createWithTexture(ballTexture);
        _ball->setPosition(Point(win.width * 0.5f, win.height * 0.55f));
        _ball->setScale(unit * 0.5f);
        _ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
        addChild(_ball);
    }

    if (engine::LabelTTF* title = engine::LabelTTF::create("Fizzle Crate engine", "DejaVuSans", 20.0f * unit)) {
        title->setPosition(Point(win.width * 0.5f, win.height * 0.88f));
        addChild(title);
    }

    const std::string fnt = generateBitmapFont(engine::FileUtils::getInstance()->getWritablePath());
    _counter = fnt.empty() ? nullptr : engine::LabelBMFont::create("Tap the button", fnt);
    if (_counter) {
        _counter->setColor(engine::Color3B(255, 220, 80));
        _counter->setScale(unit * 0.5f);
        _counter->setPosition(Point(win.width * 0.5f, win.height * 0.33f));
        addChild(_counter);
    }

    const int buttonWidth = static_cast<int>(140 * unit);
    const int buttonHeight = static_cast<int>(44 * unit);
    engine::Texture2D* normal = cachedTexture("demo/button", drawButton(buttonWidth, buttonHeight, 0.2f, 0.7f, 0.3f));
    engine::Texture2D* pressed =
        cachedTexture("demo/button-pressed", drawButton(buttonWidth, buttonHeight, 0.1f, 0.45f, 0.2f));
    if (normal && pressed) {
        // The callback holds a bare pointer to this scene, so the menu must not outlive it; the
        // scene keeps the menu as a child.
        engine::MenuItemSprite* button = engine::MenuItemSprite::create(
            engine::Sprite::createWithTexture(normal), engine::Sprite::createWithTexture(pressed), nullptr,
            [this](engine::Ref*) { onButtonPressed(); });
        if (engine::LabelTTF* caption = engine::LabelTTF::create("Press me", "DejaVuSans", 16.0f * unit)) {
            caption->setPosition(Point(buttonWidth * 0.5f, buttonHeight * 0.5f));
            button->addChild(caption);
        }
        engine::Menu* menu = engine::Menu::createWithItems({button});
        menu->setPosition(Point(win.width * 0.5f, win.height * 0.16f));
        addChild(menu, 1);
    }
    return true;
}

void DemoScene::onButtonPressed() {
    ++_presses;
    if (_counter) _counter->setString("Pressed " + std::to_string(_presses) + (_presses == 1 ? " time" : " times"));
    if (_ball) {
        // The two moves are equal and opposite, so a finished jump ends where it began: 115.2 up
        // and down in a 960-high window. Easing slows the rise towards the top and speeds up the
        // fall; the endless rotation is a separate action.
        const float height = engine::Director::getInstance()->getWinSize().height * 0.12f;
        _ball->runAction(engine::Sequence::create(
            engine::EaseOut::create(engine::MoveBy::create(0.25f, Point(0.0f, height)), 2.0f),
            engine::EaseIn::create(engine::MoveBy::create(0.25f, Point(0.0f, -height)), 2.0f)));
    }
}

}  // namespace host
