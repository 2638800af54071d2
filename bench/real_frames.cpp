// Frames the game really draws at 640x960 (the main menu, the world map,
// level 1.1 in play with its balls, the result curtain), drawn by the engine
// from the scene tree against the same pixels sent straight to SDL on the
// same software renderer in the same run. The frames are reached by playing
// the first-session script; each one's draw list is recorded once, and the
// raw baseline replays it the faster of two ways: SDL_RenderGeometry of the
// recorded batches, or SDL_RenderCopyEx for every upright rectangle (with
// SDL_RenderGeometry for the rest), each with the blend mode the engine chose
// (opaque pictures drawn one to one are copied). The engine should cost at most 1.1 times
// the raw frame. The game cannot go back, so the frames are benchmarked in
// order while the game stands at each of them.

#include "support/Figures.h"
#include "support/GameSession.h"

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "frw/message/manager.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// One drawGeometry call as the engine made it.
struct Batch {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The blend mode the engine drew it with (opaque pictures drawn one to one are copied).
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// The SDL backend over a surface of the renderer's own layout that can keep
// the batches it is given.
class RecordingBackend final : public engine::SdlRenderBackend {
public:
    explicit RecordingBackend(SDL_Surface* surface)
        : SdlRenderBackend(SDL_CreateSoftwareRenderer(surface), surface, false) {}

    void drawGeometry(engine::TextureHandle texture, const engine::Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        SdlRenderBackend::drawGeometry(texture, vertices, vertexCount, indices, indexCount);
        if (!_recording) return;
        const auto* sdl = reinterpret_cast<const SDL_Vertex*>(vertices);
        Batch batch{static_cast<SDL_Texture*>(texture), std::vector<SDL_Vertex>(sdl, sdl + vertexCount),
                    std::vector<int>(indices, indices + indexCount)};
        if (batch.texture) SDL_GetTextureBlendMode(batch.texture, &batch.blend);
        _batches.push_back(std::move(batch));
    }
    bool setRenderTarget(engine::TextureHandle target) override {
        if (_recording) _offscreen = true;
        return SdlRenderBackend::setRenderTarget(target);
    }

    void record(bool on) { _recording = on; }
    std::vector<Batch> takeBatches() { return std::move(_batches); }
    // True when a recorded frame drew off-screen, which the replay cannot.
    bool drewOffscreen() const { return _offscreen; }

private:
    bool _recording = false;
    bool _offscreen = false;
    std::vector<Batch> _batches;
};

// One step of the rectangle replay: a blit, or triangles left as they are.
struct Step {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool copy = false;
    SDL_Rect source{};
    SDL_FRect target{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The blit for a quad of the engine (corners bottom-left, bottom-right,
// top-left, top-right), when it is an upright rectangle of one colour.
bool asBlit(SDL_Texture* texture, const SDL_Vertex* q, Step& step) {
    if (!texture || q[0].position.y != q[1].position.y || q[2].position.y != q[3].position.y ||
        q[0].position.x != q[2].position.x || q[1].position.x != q[3].position.x ||
        q[0].tex_coord.y != q[1].tex_coord.y || q[0].tex_coord.x != q[2].tex_coord.x ||
        !sameColor(q[0].color, q[1].color) || !sameColor(q[0].color, q[2].color) ||
        !sameColor(q[0].color, q[3].color)) {
        return false;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float x0 = std::fmin(q[0].position.x, q[1].position.x), x1 = std::fmax(q[0].position.x, q[1].position.x);
    const float y0 = std::fmin(q[0].position.y, q[2].position.y), y1 = std::fmax(q[0].position.y, q[2].position.y);
    const float u0 = std::fmin(q[0].tex_coord.x, q[1].tex_coord.x), u1 = std::fmax(q[0].tex_coord.x, q[1].tex_coord.x);
    const float v0 = std::fmin(q[0].tex_coord.y, q[2].tex_coord.y), v1 = std::fmax(q[0].tex_coord.y, q[2].tex_coord.y);
    step.copy = true;
    step.source = {static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
                   static_cast<int>(std::lround((u1 - u0) * w)), static_cast<int>(std::lround((v1 - v0) * h))};
    step.target = {x0, y0, x1 - x0, y1 - y0};
    const bool mirroredX = (q[1].position.x - q[0].position.x) * (q[1].tex_coord.x - q[0].tex_coord.x) < 0.0f;
    const bool mirroredY = (q[2].position.y - q[0].position.y) * (q[2].tex_coord.y - q[0].tex_coord.y) < 0.0f;
    step.flip =
        static_cast<SDL_RendererFlip>((mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0));
    step.color = q[0].color;
    return true;
}

// The geometry the SDL software renderer needs for batch: rectangles turned a quarter kept as triangles.
void addGeometry(Step& step, const Batch& batch, const int* indices, int count) {
    const int base = static_cast<int>(step.vertices.size());
    std::vector<int> separated;
    const auto* vertices = reinterpret_cast<const engine::Vertex*>(batch.vertices.data());
    if (engine::SdlRenderBackend::separateQuarterTurnedRectangles(vertices, indices, count, separated)) {
        indices = separated.data();
        count = static_cast<int>(separated.size());
    }
    for (int i = 0; i < count; ++i) {
        step.vertices.push_back(batch.vertices[indices[i]]);
        step.indices.push_back(base + i);
    }
}

// The rectangle replay of a frame's batches: every quad that is an upright
// rectangle becomes a blit, runs of other triangles stay geometry.
std::vector<Step> planBlits(const std::vector<Batch>& batches) {
    std::vector<Step> steps;
    for (const Batch& batch : batches) {
        const int count = static_cast<int>(batch.indices.size());
        for (int at = 0; at < count;) {
            Step blit;
            blit.texture = batch.texture;
            blit.blend = batch.blend;
            const int* quad = &batch.indices[at];
            const bool isQuad = at + 6 <= count && quad[2] == quad[3] && quad[1] == quad[4] && quad[5] == quad[2] + 1 &&
                                quad[1] == quad[0] + 1 && quad[2] == quad[0] + 2;
            if (isQuad && asBlit(batch.texture, &batch.vertices[quad[0]], blit)) {
                steps.push_back(std::move(blit));
                at += 6;
                continue;
            }
            const int take = isQuad ? 6 : 3;
            if (steps.empty() || steps.back().copy || steps.back().texture != batch.texture ||
                steps.back().blend != batch.blend) {
                steps.emplace_back();
                steps.back().texture = batch.texture;
                steps.back().blend = batch.blend;
            }
            addGeometry(steps.back(), batch, quad, std::min(take, count - at));
            at += take;
        }
    }
    return steps;
}

struct RealFrame {
    std::string name;
    std::vector<Batch> batches;
    std::vector<Step> blits;
    std::vector<uint8_t> enginePixels;
    bool ok = false;
};

// Everything the benchmarks draw with: the game reached through its first
// session, and the surface the frames are drawn into.
struct Bench {
    benchgame::GameSession session{kWidth, kHeight};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    std::unique_ptr<RecordingBackend> backend = std::make_unique<RecordingBackend>(surface);
    std::unique_ptr<engine::Renderer> renderer = std::make_unique<engine::Renderer>(backend.get());
    std::vector<RealFrame> frames;

    Bench() { session.runner().setDrawsEveryFrame(false); }

    // Plays on to the frame of the given number (0 menu, 1 map, 2 level, 3
    // result) and records it; the game cannot go back, so frames are reached in order.
    const RealFrame& reach(size_t index) {
        while (frames.size() <= index) {
            switch (frames.size()) {
                case 0:
                    capture("main menu", 590, "SceneMenu");
                    break;
                case 1:
                    capture("world map", 2290, "SceneWorldMap");
                    break;
                case 2:
                    capture("level 1.1 in play", 4170, "SceneGame");
                    break;
                default:
                    captureResult();
                    break;
            }
        }
        return frames[index];
    }

    // The result curtain: the level is ended where the first session leaves it.
    void captureResult() {
        session.stepUntil([] { return false; }, benchgame::kFirstSessionFrames - session.frame());
        frw::message::manager::getInstance()->sendMessage("GAMESCENE", SceneGame::kMessageLevelEnd, nullptr);
        auto showsResult = [] {
            return benchgame::GameSession::level() &&
                   benchgame::GameSession::level()->_state == SceneGame::kStateResult;
        };
        session.stepUntil(showsResult, 600);
        // The points have counted in and the stars arrived.
        session.stepUntil([] { return false; }, 240);
        capture("result curtain", session.frame(), showsResult() ? "SceneGame" : "(no result)");
    }

    ~Bench() {
        renderer.reset();
        backend.reset();
        SDL_FreeSurface(surface);
    }

    void capture(const char* name, unsigned long atFrame, const char* scene) {
        session.stepUntil([] { return false; }, atFrame - session.frame());
        RealFrame frame;
        frame.name = name;
        drawEngine();
        backend->record(true);
        drawEngine();
        backend->record(false);
        frame.batches = backend->takeBatches();
        frame.blits = planBlits(frame.batches);
        frame.enginePixels = renderer->readPixels();
        frame.ok = session.ready() && benchgame::GameSession::sceneName() == scene && !backend->drewOffscreen() &&
                   !frame.batches.empty();
        frames.push_back(std::move(frame));
    }

    void drawEngine() {
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(renderer.get());
        director->drawScene();
        director->setRenderer(nullptr);
    }

    void clear() {
        SDL_Renderer* sdl = backend->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }

    void drawBatches(const RealFrame& frame) {
        SDL_Renderer* sdl = backend->sdlRenderer();
        clear();
        std::vector<int> separated;
        for (const Batch& batch : frame.batches) {
            const int* indices = batch.indices.data();
            int count = static_cast<int>(batch.indices.size());
            const auto* vertices = reinterpret_cast<const engine::Vertex*>(batch.vertices.data());
            if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend);
            if (batch.texture &&
                engine::SdlRenderBackend::separateQuarterTurnedRectangles(vertices, indices, count, separated)) {
                indices = separated.data();
                count = static_cast<int>(separated.size());
            }
            SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               indices, count);
        }
        SDL_RenderPresent(sdl);
    }

    void drawBlits(const RealFrame& frame) {
        SDL_Renderer* sdl = backend->sdlRenderer();
        clear();
        for (const Step& step : frame.blits) {
            if (step.texture) SDL_SetTextureBlendMode(step.texture, step.blend);
            if (step.copy) {
                SDL_SetTextureColorMod(step.texture, step.color.r, step.color.g, step.color.b);
                SDL_SetTextureAlphaMod(step.texture, step.color.a);
                SDL_RenderCopyExF(sdl, step.texture, &step.source, &step.target, 0.0, nullptr, step.flip);
            } else {
                SDL_RenderGeometry(sdl, step.texture, step.vertices.data(), static_cast<int>(step.vertices.size()),
                                   step.indices.data(), static_cast<int>(step.indices.size()));
            }
        }
        SDL_RenderPresent(sdl);
    }

    // Pixels of the last drawn frame that differ from the engine's.
    size_t differences(const RealFrame& frame) const {
        const std::vector<uint8_t> pixels = renderer->readPixels();
        if (pixels.size() != frame.enginePixels.size()) return pixels.size();
        size_t count = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            count += pixels[i] != frame.enginePixels[i] || pixels[i + 1] != frame.enginePixels[i + 1] ||
                     pixels[i + 2] != frame.enginePixels[i + 2];
        }
        return count;
    }
};

Bench& bench() {
    static Bench* instance = new Bench();
    return *instance;
}

template <class Draw>
double secondsOf(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RealFrame(benchmark::State& state) {
    Bench& b = bench();
    const RealFrame& frame = b.reach(static_cast<size_t>(state.range(0)));
    if (!frame.ok) {
        state.SkipWithError(("could not reach the frame: " + frame.name).c_str());
        benchfig::atMost("real frames: " + frame.name + ", engine / raw", 1e9, 1.1);
        return;
    }
    b.drawBatches(frame);
    const size_t batchDiff = b.differences(frame);
    b.drawBlits(frame);
    const size_t blitDiff = b.differences(frame);
    double engineTotal = 0.0, batchTotal = 0.0, blitTotal = 0.0;
    int turn = 0;
    for (auto _ : state) {
        // The three draws in a turning order, so that none always follows the same one.
        double engine = 0.0, batches = 0.0, blits = 0.0;
        for (int k = 0; k < 3; ++k) {
            switch ((turn + k) % 3) {
                case 0:
                    engine = secondsOf([&] { b.drawEngine(); });
                    break;
                case 1:
                    batches = secondsOf([&] { b.drawBatches(frame); });
                    break;
                default:
                    blits = secondsOf([&] { b.drawBlits(frame); });
                    break;
            }
        }
        ++turn;
        engineTotal += engine;
        batchTotal += batches;
        blitTotal += blits;
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    // Only a replay that gives the engine's pixels counts as the same frame.
    double raw = batchDiff == 0 ? batchTotal : 1e300;
    if (blitDiff == 0 && blitTotal < raw) raw = blitTotal;
    state.counters["engine_us"] = engineTotal / n * 1e6;
    state.counters["geometry_us"] = batchTotal / n * 1e6;
    state.counters["blit_us"] = blitTotal / n * 1e6;
    state.counters["geometry_diff_px"] = static_cast<double>(batchDiff);
    state.counters["blit_diff_px"] = static_cast<double>(blitDiff);
    state.counters["batches"] = static_cast<double>(frame.batches.size());
    const double ratio = raw < 1e300 ? engineTotal / raw : 1e9;
    state.counters["ratio"] = ratio;
    state.SetLabel(frame.name);
    benchfig::atMost("real frames: " + frame.name + ", engine / raw SDL", ratio, 1.1);
}
BENCHMARK(BM_RealFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) { return benchfig::runBenchmarks(argc, argv); }
