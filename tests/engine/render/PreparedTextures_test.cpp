#include "engine/render/sdl/PreparedTextures.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/render/headless/HeadlessRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/sprite/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace engine;
using graphicstest::Canvas;
using graphicstest::GraphicsTest;
using graphicstest::Picture;

using PreparedTexturesTest = GraphicsTest;

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    ~SoftwareTarget() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

TEST_F(PreparedTexturesTest, MakesACopyOnlyForWhatIsDrawnAlikeOverPresentsInARowAndFreesItWhenUnused) {
    SoftwareTarget target;
    PreparedTextures prepared(target.renderer, SDL_PIXELFORMAT_ARGB8888);
    const PreparedTextures::Key steady{target.texture, {0, 0, 16, 16}, 16, 16, Color4B(255, 255, 255, 230)};
    for (uint64_t present = 0; present < PreparedTextures::kSteadyPresents; ++present) {
        EXPECT_EQ(prepared.copyFor(steady), nullptr) << "present " << present;
        prepared.presented();
    }
    SDL_Texture* copy = prepared.copyFor(steady);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(prepared.copyFor(steady), copy);

    // A fade: another opacity every present is never worth a copy.
    for (int step = 0; step < 20; ++step) {
        const PreparedTextures::Key fading{
            target.texture, {0, 0, 16, 16}, 16, 16, Color4B(255, 255, 255, uint8_t(10 + step))};
        EXPECT_EQ(prepared.copyFor(fading), nullptr) << "step " << step;
        prepared.copyFor(steady);
        prepared.presented();
    }
    // A gap of one present starts the count again.
    const PreparedTextures::Key scaled{target.texture, {0, 0, 8, 8}, 12, 12, Color4B(255, 255, 255, 255)};
    prepared.copyFor(scaled);
    prepared.presented();
    prepared.presented();
    prepared.copyFor(scaled);
    prepared.presented();
    prepared.copyFor(scaled);
    prepared.presented();
    EXPECT_EQ(prepared.copyFor(scaled), nullptr);

    // Left unused, the copies (and what was counted) go.
    for (uint64_t present = 0; present <= 2 * PreparedTextures::kUnusedPresents; ++present) prepared.presented();
    EXPECT_EQ(prepared.size(), 0u);
    EXPECT_EQ(prepared.copyFor(steady), nullptr);
}

TEST_F(PreparedTexturesTest, ReadsUprightRectanglesAndRefusesTurnedOrMirroredOnes) {
    // A 20x10 picture of a 64x32 texture at (4, 8), drawn 40x20 at pixel (100, 50): corners
    // bottom-left, bottom-right, top-left, top-right, y down.
    const Color4B white(255, 255, 255, 255);
    const float u0 = 4 / 64.0f, u1 = 24 / 64.0f, v0 = 8 / 32.0f, v1 = 18 / 32.0f;
    const Vertex upright[4] = {
        {100, 70, white, u0, v1}, {140, 70, white, u1, v1}, {100, 50, white, u0, v0}, {140, 50, white, u1, v0}};
    SDL_Rect source;
    SDL_FRect target;
    ASSERT_TRUE(PreparedTextures::uprightRectangle(upright, 64, 32, source, target));
    EXPECT_EQ(source.x, 4);
    EXPECT_EQ(source.y, 8);
    EXPECT_EQ(source.w, 20);
    EXPECT_EQ(source.h, 10);
    EXPECT_FLOAT_EQ(target.x, 100);
    EXPECT_FLOAT_EQ(target.y, 50);
    EXPECT_FLOAT_EQ(target.w, 40);
    EXPECT_FLOAT_EQ(target.h, 20);

    Vertex mirrored[4] = {upright[1], upright[0], upright[3], upright[2]};
    for (Vertex& v : mirrored) v.x = v.x == 100 ? 140 : 100;
    Vertex turned[4] = {upright[0], upright[1], upright[2], upright[3]};
    turned[1].u = u0;
    turned[1].v = v0;
    Vertex twoColours[4] = {upright[0], upright[1], upright[2], upright[3]};
    twoColours[3].color = Color4B(255, 0, 0, 255);
    for (const Vertex* refused : {mirrored, turned, twoColours})
        EXPECT_FALSE(PreparedTextures::uprightRectangle(refused, 64, 32, source, target));
}

// Pictures drawn scaled, tinted and faded from prepared copies look as the
// same pictures drawn directly: within the stated tolerance, but for their
// edges, which may move by a pixel.
TEST_F(PreparedTexturesTest, PreparedDrawingKeepsThePixelsWithinTheTolerance) {
    Picture stripes(24, 24);
    for (int x = 0; x < 24; x += 4)
        stripes.fill(x, 0, 2, 24, Color4B(uint8_t(40 + x * 8), 200, uint8_t(250 - x * 9), 255));
    stripes.fill(8, 8, 8, 8, Color4B(255, 255, 255, 128));
    Texture2D* texture = stripes.texture("stripes");
    Node* root = Node::create();
    const struct {
        float scale;
        Color3B tint;
        uint8_t opacity;
    } sprites[] = {{0.75f, Color3B(255, 255, 255), 255},
                   {1.5f, Color3B(255, 255, 255), 230},
                   {1.0f, Color3B(221, 0, 203), 255},
                   {2.0f, Color3B(120, 255, 60), 77}};
    for (size_t i = 0; i < std::size(sprites); ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setScale(sprites[i].scale);
        sprite->setColor(sprites[i].tint);
        sprite->setOpacity(sprites[i].opacity);
        sprite->setPosition(30.0f + 60.0f * (i % 2), 30.0f + 60.0f * (i / 2));
        root->addChild(sprite);
    }
    // Scaled with an opacity that changes every frame (a pulsing glow): only its scaling is prepared.
    Sprite* pulsing = Sprite::createWithTexture(texture);
    pulsing->setScale(1.25f);
    pulsing->setPosition(60, 60);
    root->addChild(pulsing);
    Canvas prepared(120, 120);
    for (uint64_t frame = 0; frame <= PreparedTextures::kSteadyPresents + 1; ++frame) {
        pulsing->setOpacity(uint8_t(150 + 20 * frame));
        prepared.draw(root, Color4B(30, 60, 90, 255));
    }
    Canvas direct(120, 120);
    direct.backend()->setPreparesTextures(false);
    direct.draw(root, Color4B(30, 60, 90, 255));

    int differing = 0, beyondEdges = 0, changed = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Color4B a = direct.pixel(x, y), b = prepared.pixel(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            changed += most > 0;
            if (most <= SdlRenderBackend::kPreparedTolerance) continue;
            ++differing;
            // An edge pixel: the directly drawn picture has its ground colour as a neighbour.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, 119), ny = std::clamp(y + dy, 0, 119);
                    const Color4B n = direct.pixel(nx, ny), m = prepared.pixel(nx, ny);
                    edge = edge || (n.r == 30 && n.g == 60 && n.b == 90) || (m.r == 30 && m.g == 60 && m.b == 90);
                }
            }
            beyondEdges += !edge;
        }
    }
    // The copies were used (some rounding differs), and only edges moved.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(beyondEdges, 0) << differing << " pixels beyond the tolerance";
}

}  // namespace

namespace {

// A texture drawn into changes: a copy of it would show its old pixels.
TEST_F(PreparedTexturesTest, PicturesDrawnIntoAreNeverPrepared) {
    std::unique_ptr<HeadlessRenderBackend> backend = HeadlessRenderBackend::create(64, 64);
    ASSERT_TRUE(backend);
    TextureHandle target = backend->createRenderTarget(16, 16);
    ASSERT_NE(target, nullptr);
    // The 16x16 picture scaled to 32x32 at (16, 16), faded to 200: corners bottom-left, bottom-right, top-left,
    // top-right in pixels, y down.
    const Color4B faded(255, 255, 255, 200);
    const Vertex quad[4] = {{16, 48, faded, 0, 1}, {48, 48, faded, 1, 1}, {16, 16, faded, 0, 0}, {48, 16, faded, 1, 0}};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    auto frameWith = [&](const Color4B& inside) {
        backend->setRenderTarget(target);
        backend->clear(inside);
        backend->setRenderTarget(nullptr);
        backend->clear(Color4B(0, 0, 0, 255));
        backend->drawGeometry(target, quad, 4, indices, 6);
        backend->present();
        const std::vector<uint8_t> pixels = backend->readPixels();
        const uint8_t* centre = &pixels[(32 * 64 + 32) * 4];
        return Color4B(centre[0], centre[1], centre[2], centre[3]);
    };
    for (uint64_t frame = 0; frame <= PreparedTextures::kSteadyPresents; ++frame) frameWith(Color4B(255, 0, 0, 255));
    EXPECT_TRUE(graphicstest::near(frameWith(Color4B(0, 255, 0, 255)), Color4B(0, 200, 0, 255)));
}

}  // namespace
