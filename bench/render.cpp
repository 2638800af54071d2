// One frame of 400 sprites (rotated, scaled, tinted, 64x64-pixel frames from
// two atlases) drawn by the engine into a 640x960 software surface, against
// the same 400 quads sent straight to SDL_RenderGeometry, one call per quad,
// on the same renderer in the same run. The engine's frame should cost at
// most 1.25 times the raw one.

#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include "support/Figures.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// Both surfaces, and the y flip of the raw quads, take their size from these two, so the engine
// and raw frames cover the same pixels.
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 400;
constexpr int kFrame = 64;
constexpr int kAtlasFrames = 8;  // a side of the atlas, in frames

// Deterministic numbers for the scene's layout.
struct Lcg {
    uint32_t state = 12345;
    // Multiplication wraps modulo 2^32, which unsigned arithmetic defines. The shift keeps the
    // upper 24 bits and the divisor is 2^24, so the result lies in [0, 1) and fits a float
    // exactly.
    float next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0f;
    }
};

// A 512x512 atlas of 64x64 frames: a coloured disc on a transparent ground in each.
Texture2D* makeAtlas(int seed) {
    const int side = kFrame * kAtlasFrames;
    std::vector<uint8_t> rgba(size_t(side) * side * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Frames are numbered row by row: pixel (70, 130) is in column 1, row 2, so it belongs
            // to frame 2 * 8 + 1 = 17.
            const int frame = (y / kFrame) * kAtlasFrames + x / kFrame;
            // 31.5 is the middle of pixels 0 to 63. With a radius of 31 the outermost rows and
            // columns of each frame stay transparent.
            const float dx = x % kFrame - 31.5f, dy = y % kFrame - 31.5f;
            if (dx * dx + dy * dy > 31.0f * 31.0f) continue;
            uint8_t* p = &rgba[(size_t(y) * side + x) * 4];
            // The remainder keeps each channel within 60 to 255, so the cast loses nothing: frame
            // 17 with seed 1 gives 60 + 719 % 196 = 191.
            p[0] = uint8_t(60 + (frame * 37 + seed * 90) % 196);
            p[1] = uint8_t(60 + (frame * 71 + seed * 40) % 196);
            p[2] = uint8_t(60 + (frame * 13 + seed * 150) % 196);
            p[3] = 255;
        }
    }
    Image image;
    image.initWithRgba(side, side, rgba.data());
    return TextureCache::getInstance()->addUIImage(image, "bench-atlas-" + std::to_string(seed));
}

struct Scene400 {
    // Declared before the renderer, which holds a raw pointer to it: members are destroyed in
    // reverse order, so the backend outlives the renderer.
    std::unique_ptr<HeadlessRenderBackend> backend;
    std::unique_ptr<Renderer> renderer;
    Node* root = nullptr;
    Texture2D* atlases[2] = {nullptr, nullptr};
    // The same quads for SDL: vertices in pixels, y down, with their texture.
    std::vector<SDL_Vertex> rawVertices;
    // One entry per quad: quad q uses rawTextures[q] and the four vertices from rawVertices[q *
    // 4].
    std::vector<SDL_Texture*> rawTextures;

    Scene400() {
        Director::getInstance()->setWindowSize(kWidth, kHeight);
        backend = HeadlessRenderBackend::create(kWidth, kHeight);
        renderer = std::make_unique<Renderer>(backend.get());
        root = Node::create();
        // The scene's own reference, given back in the destructor before the renderer and backend
        // go.
        root->retain();
        Lcg random;
        for (int a = 0; a < 2; ++a) {
            atlases[a] = makeAtlas(a);
            SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(atlases[a], kSprites / 2);
            root->addChild(batch);
            for (int i = 0; i < kSprites / 2; ++i) {
                const int frame = int(random.next() * kAtlasFrames * kAtlasFrames) % (kAtlasFrames * kAtlasFrames);
                // Frame 17 becomes the rectangle at (64, 128), 64 pixels a side.
                Sprite* sprite = Sprite::createWithTexture(
                    atlases[a], Rect(float(frame % kAtlasFrames * kFrame), float(frame / kAtlasFrames * kFrame),
                                     float(kFrame), float(kFrame)));
                sprite->setPosition(random.next() * kWidth, random.next() * kHeight);
                sprite->setRotation(random.next() * 360.0f);
                sprite->setScale(0.6f + random.next() * 0.8f);
                sprite->setColor(Color3B(uint8_t(128 + random.next() * 127), uint8_t(128 + random.next() * 127),
                                         uint8_t(128 + random.next() * 127)));
                sprite->setOpacity(uint8_t(160 + random.next() * 95));
                batch->addChild(sprite);
            }
        }
        // Must come last: the quads are a snapshot, so a sprite moved or added afterwards would
        // differ between the two paths.
        captureRawQuads();
    }

    ~Scene400() { root->release(); }

    // Builds the raw quads from the sprites' own corners, texture coordinates and colours.
    void captureRawQuads() {
        // The casts below are unchecked and rely on the constructor's tree: batches under the
        // root, sprites under each batch. Walking it in child order also keeps the quads in the
        // order the sprites were added.
        for (Node* batchNode : root->getChildren()) {
            auto* batch = static_cast<SpriteBatchNode*>(batchNode);
            // The handle is asked for with the backend whose SDL renderer draws the raw frame,
            // since an SDL texture works only with the renderer that created it.
            auto* texture = static_cast<SDL_Texture*>(batch->getTexture()->handleFor(backend.get()));
            for (Node* child : batch->getChildren()) {
                auto* sprite = static_cast<Sprite*>(child);
                const AffineTransform t = sprite->nodeToWorldTransform();
                const Rect& rect = sprite->getTextureRect();
                const Size atlas = batch->getTexture()->getContentSize();
                const float u0 = rect.getMinX() / atlas.width, u1 = rect.getMaxX() / atlas.width;
                const float v0 = rect.getMinY() / atlas.height, v1 = rect.getMaxY() / atlas.height;
                const SDL_Color color{sprite->getColor().r, sprite->getColor().g, sprite->getColor().b,
                                      sprite->getOpacity()};
                const Point corners[4] = {
                    {0, 0}, {rect.size.width, 0}, {0, rect.size.height}, {rect.size.width, rect.size.height}};
                // Corners run bottom-left, bottom-right, top-left, top-right with y up, while
                // atlas rows run down, so the bottom corners take the larger v.
                const float us[4] = {u0, u1, u0, u1}, vs[4] = {v1, v1, v0, v0};
                for (int i = 0; i < 4; ++i) {
                    const Point p = t.apply(corners[i]);
                    // Turns y-up into SDL's y-down: a corner at y = 100 lands at 860.
                    rawVertices.push_back({{p.x, kHeight - p.y}, color, {us[i], vs[i]}});
                }
                rawTextures.push_back(texture);
            }
        }
    }

    void drawEngineFrame() {
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        root->visit(renderer.get(), AffineTransform::identity(), 1.0f);
        renderer->endFrame();
    }

    void drawRawFrame() {
        // Two triangles, 0-1-2 and 2-1-3, sharing the diagonal from corner 1 to corner 2.
        static const int quad[6] = {0, 1, 2, 2, 1, 3};
        SDL_Renderer* sdl = backend->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (size_t q = 0; q < rawTextures.size(); ++q) {
            SDL_RenderGeometry(sdl, rawTextures[q], &rawVertices[q * 4], 4, quad, 6);
        }
        // SDL may queue draw calls until the present, so it belongs inside the timed function;
        // otherwise part of the drawing could go unmeasured.
        SDL_RenderPresent(sdl);
    }
};

double secondsOf(void (Scene400::*draw)(), Scene400& scene) {
    const auto start = std::chrono::steady_clock::now();
    (scene.*draw)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Frame400Sprites(benchmark::State& state) {
    Scene400 scene;
    // Warm up both paths: textures made, buffers at their full size.
    scene.drawEngineFrame();
    scene.drawRawFrame();
    double engineTotal = 0.0, rawTotal = 0.0;
    bool engineFirst = true;
    for (auto _ : state) {
        double engine, raw;
        // Alternate the order so that neither path always runs on a warm cache.
        if (engineFirst) {
            engine = secondsOf(&Scene400::drawEngineFrame, scene);
            raw = secondsOf(&Scene400::drawRawFrame, scene);
        } else {
            raw = secondsOf(&Scene400::drawRawFrame, scene);
            engine = secondsOf(&Scene400::drawEngineFrame, scene);
        }
        engineFirst = !engineFirst;
        engineTotal += engine;
        rawTotal += raw;
        // Only the engine's time is reported, so the two-second minimum counts engine frames alone
        // and the run lasts longer than that.
        state.SetIterationTime(engine);
    }
    const double frames = double(state.iterations());
    state.counters["engine_us"] = engineTotal / frames * 1e6;
    state.counters["raw_us"] = rawTotal / frames * 1e6;
    // Divides the sums rather than averaging per-frame ratios. A raw total of zero yields 1e9,
    // which misses the budget instead of passing it.
    state.counters["ratio"] = benchfig::ratio(engineTotal, rawTotal);
    benchfig::atMost("sprites: 400 rotated sprites, engine / raw SDL_RenderGeometry", state.counters["ratio"], 1.25);
    state.SetLabel(
        "time = engine frame; raw baseline = the same quads, one SDL_RenderGeometry call per quad; "
        "ratio = engine / raw, budget 1.25");
}
BENCHMARK(BM_Frame400Sprites)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

// Returns 2 for an unrecognised argument, 1 when the ratio misses its budget and 0 otherwise.
int main(int argc, char** argv) { return benchfig::runBenchmarks(argc, argv); }
