// Frames the game really draws (the main menu, the world map, level 1.1 in
// play with its balls, the result curtain) at 640x960, 480x800, 768x1024 and
// 1080x1920, each size in a process of its own. For every frame three things
// are timed in turn in the same run: the engine drawing it from the scene
// tree; the fastest raw path to the same pixels on the same software renderer
// (every upright rectangle copied one to one from a texture prepared
// beforehand: faded, tinted and scaled to its place, fills drawn as fills, the
// rest as geometry); and the fill limit, the frame's coverage written by
// memcpy and a vectorised blend. Figures: the engine against the fill limit
// (at most 4x), against the raw path (at most 1.25x), the cost per pixel of
// each size against 640x960 (at most 1.25x; each in units of a blended
// 640x960 screen timed beside it, as the sizes run one after another), and
// the draw calls of a level frame (at most 30). The frames are reached by playing the first-session
// script; the game cannot go back, so they are measured in order.

#include "support/Figures.h"
#include "support/FillReference.h"
#include "support/GameSession.h"
#include "support/RecordedFrame.h"

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "frw/message/manager.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using benchframe::Batch;
using benchframe::RecordingBackend;

// One step of the raw path: a prepared copy, a fill, or triangles as they are.
struct Step {
    enum Kind { Copy, Fill, Geometry } kind = Geometry;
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

uint8_t times(uint8_t a, uint8_t b) { return uint8_t(a * b / 255); }

// The raw path of a frame's batches, with its textures prepared on renderer.
class RawPlan {
public:
    RawPlan(SDL_Renderer* renderer, const RecordingBackend& backend, const std::vector<Batch>& batches)
        : _renderer(renderer) {
        for (const Batch& batch : batches) add(backend, batch);
    }

    void draw() const {
        for (const Step& step : _steps) {
            switch (step.kind) {
                case Step::Fill:
                    SDL_SetRenderDrawBlendMode(_renderer,
                                               step.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(_renderer, step.color.r, step.color.g, step.color.b, step.color.a);
                    SDL_RenderFillRectF(_renderer, &step.target);
                    break;
                case Step::Copy:
                    SDL_RenderCopyF(_renderer, step.texture, nullptr, &step.target);
                    break;
                case Step::Geometry:
                    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                    if (step.texture) SDL_SetTextureBlendMode(step.texture, step.blend);
                    SDL_RenderGeometry(_renderer, step.texture, step.vertices.data(), int(step.vertices.size()),
                                       step.indices.data(), int(step.indices.size()));
                    break;
            }
        }
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }

private:
    void add(const RecordingBackend& backend, const Batch& batch) {
        const int count = int(batch.indices.size());
        for (int at = 0; at < count;) {
            const int* quad = &batch.indices[at];
            const bool isQuad = at + 6 <= count && quad[2] == quad[3] && quad[1] == quad[4] && quad[5] == quad[2] + 1 &&
                                quad[1] == quad[0] + 1 && quad[2] == quad[0] + 2;
            Step blit;
            if (isQuad && asBlit(batch.texture, &batch.vertices[quad[0]], blit)) {
                if (const SDL_Color* texel = backend.uniformColor(batch.texture)) {
                    blit.kind = Step::Fill;
                    blit.color = {times(blit.color.r, texel->r), times(blit.color.g, texel->g),
                                  times(blit.color.b, texel->b), times(blit.color.a, texel->a)};
                } else {
                    blit.kind = Step::Copy;
                    blit.texture = prepared(batch, blit);
                }
                _steps.push_back(std::move(blit));
                at += 6;
                continue;
            }
            const int take = std::min(isQuad ? 6 : 3, count - at);
            if (_steps.empty() || _steps.back().kind != Step::Geometry || _steps.back().texture != batch.texture ||
                _steps.back().blend != batch.blend) {
                _steps.emplace_back();
                _steps.back().texture = batch.texture;
                _steps.back().blend = batch.blend;
            }
            addGeometry(_steps.back(), batch, quad, take);
            at += take;
        }
    }

    // The rectangle's picture made once at its drawn size, tint, opacity and turn.
    SDL_Texture* prepared(const Batch& batch, const Step& blit) {
        // SDL places a copy at the whole pixels below its rectangle's corner and size.
        const int w = std::max(1, int(blit.target.w)), h = std::max(1, int(blit.target.h));
        const auto key = std::make_tuple(batch.texture, blit.source.x, blit.source.y, blit.source.w, blit.source.h, w,
                                         h, blit.flip, blit.color.r, blit.color.g, blit.color.b, blit.color.a);
        auto found = _prepared.find(key);
        if (found != _prepared.end()) return found->second;
        SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_SetRenderTarget(_renderer, made);
        SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(batch.texture, blit.color.r, blit.color.g, blit.color.b);
        SDL_SetTextureAlphaMod(batch.texture, blit.color.a);
        SDL_RenderCopyEx(_renderer, batch.texture, &blit.source, nullptr, 0.0, nullptr, blit.flip);
        SDL_SetTextureColorMod(batch.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch.texture, 255);
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetTextureBlendMode(made, batch.blend);
        _prepared[key] = made;
        return made;
    }

    SDL_Renderer* _renderer;
    std::vector<Step> _steps;
    std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int, int, int, int, int, int>, SDL_Texture*> _prepared;
};

struct Measured {
    std::string name;
    bool ok = false;
    double engine = 0.0, raw = 0.0, fill = 0.0;
    // One blended 640x960 screen, the same work at every size: it carries the load from one size's process to another's.
    double calibration = 0.0;
    double screens = 0.0;
    double rawDiffering = 1.0;
    engine::Renderer::FrameCounts counts;
};

// The game at one size, reached through its first session, drawing into a surface of its own.
struct SizeBench {
    int width, height;
    benchgame::GameSession session{width, height};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::unique_ptr<RecordingBackend> backend = std::make_unique<RecordingBackend>(surface);
    std::unique_ptr<engine::Renderer> renderer = std::make_unique<engine::Renderer>(backend.get());
    benchfill::FillReference fill{width, height};
    benchfill::FillReference calibration{640, 960};

    SizeBench(int w, int h) : width(w), height(h) { session.runner().setDrawsEveryFrame(false); }

    void drawEngine() {
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(renderer.get());
        director->drawScene();
        director->setRenderer(nullptr);
    }

    void drawRaw(const RawPlan& plan) {
        SDL_Renderer* sdl = backend->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        plan.draw();
        SDL_RenderPresent(sdl);
    }

    // The share of pixels whose colour differs by more than a few levels.
    double differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
        if (a.size() != b.size() || a.empty()) return 1.0;
        size_t count = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            bool differs = false;
            for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(a[i + c] - b[i + c]) > 8;
            count += differs;
        }
        return double(count) / double(a.size() / 4);
    }

    Measured measure(const char* name, const char* scene) {
        Measured m;
        m.name = name;
        drawEngine();
        backend->record(true);
        drawEngine();
        backend->record(false);
        const std::vector<Batch> batches = backend->takeBatches();
        m.counts = renderer->lastFrameCounts();
        const std::vector<uint8_t> enginePixels = renderer->readPixels();
        m.ok = session.ready() && benchgame::GameSession::sceneName() == scene && !backend->drewOffscreen() &&
               !batches.empty();
        if (!m.ok) return m;
        const RawPlan plan(backend->sdlRenderer(), *backend, batches);
        drawRaw(plan);
        m.rawDiffering = differing(renderer->readPixels(), enginePixels);
        const benchfill::Coverage coverage = benchframe::coverageOf(batches, width, height);
        m.screens = coverage.screens(width, height);
        std::vector<double> engineTimes, rawTimes, fillTimes, calibrationTimes;
        const auto start = std::chrono::steady_clock::now();
        // The three in a turning order, so that none always follows the same one.
        for (int turn = 0; turn < 15 || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700);
             ++turn) {
            for (int k = 0; k < 3; ++k) {
                const auto begin = std::chrono::steady_clock::now();
                switch ((turn + k) % 3) {
                    case 0:
                        drawEngine();
                        engineTimes.push_back(benchfill::secondsSince(begin));
                        break;
                    case 1:
                        drawRaw(plan);
                        rawTimes.push_back(benchfill::secondsSince(begin));
                        break;
                    default:
                        fillTimes.push_back(fill.draw(coverage));
                        calibrationTimes.push_back(calibration.draw({0.0, 640.0 * 960.0}));
                        break;
                }
            }
        }
        m.engine = benchfill::median(engineTimes);
        m.raw = benchfill::median(rawTimes);
        m.fill = benchfill::median(fillTimes);
        m.calibration = benchfill::median(calibrationTimes);
        return m;
    }

    std::vector<Measured> run() {
        std::vector<Measured> all;
        auto at = [&](unsigned long frame) { session.stepUntil([] { return false; }, frame - session.frame()); };
        at(590);
        all.push_back(measure("main menu", "SceneMenu"));
        at(2290);
        all.push_back(measure("world map", "SceneWorldMap"));
        at(4170);
        all.push_back(measure("level 1.1 in play", "SceneGame"));
        // The result curtain: the level is ended where the first session leaves it.
        at(benchgame::kFirstSessionFrames);
        frw::message::manager::getInstance()->sendMessage("GAMESCENE", SceneGame::kMessageLevelEnd, nullptr);
        auto showsResult = [] {
            return benchgame::GameSession::level() &&
                   benchgame::GameSession::level()->_state == SceneGame::kStateResult;
        };
        session.stepUntil(showsResult, 600);
        // The points have counted in and the stars arrived.
        session.stepUntil([] { return false; }, 240);
        all.push_back(measure("result curtain", showsResult() ? "SceneGame" : "(no result)"));
        return all;
    }
};

// One size measured in this process: the figures, and a line per frame of its cost per pixel for the parent.
int runSize(int width, int height) {
    SizeBench bench(width, height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (const Measured& m : bench.run()) {
        const bool sameFrame = m.ok && m.rawDiffering <= 0.01;
        std::printf(
            "%-18s %s  engine %8.1f us  raw %8.1f us  fill limit %7.1f us  %.2f screens (the engine counts %.2f)  "
            "%d draw calls, %d texture switches, raw differs in %.2f %% of pixels\n",
            m.name.c_str(), size.c_str(), m.engine * 1e6, m.raw * 1e6, m.fill * 1e6, m.screens,
            m.counts.coveredPixels / (double(width) * height), m.counts.drawCalls, m.counts.textureSwitches,
            m.rawDiffering * 100.0);
        const std::string prefix = "real frames " + size + ": " + m.name;
        benchfig::atMost(prefix + ", engine / fill limit", m.ok ? benchfig::ratio(m.engine, m.fill) : 1e9, 4.0);
        benchfig::atMost(prefix + ", engine / prepared raw SDL", sameFrame ? benchfig::ratio(m.engine, m.raw) : 1e9,
                         1.25);
        if (m.name == "level 1.1 in play")
            benchfig::atMost(prefix + ", draw calls", m.ok ? m.counts.drawCalls : 1e9, 30.0);
        // The cost per pixel in units of the calibration, so that sizes measured one after another compare.
        std::printf("per-pixel %s|%.6g\n", m.name.c_str(),
                    m.ok && m.calibration > 0.0 ? m.engine / (double(width) * height) / m.calibration : 0.0);
    }
    return benchfig::report();
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc == 3 && std::string(argv[1]) == "--size" && std::sscanf(argv[2], "%dx%d", &width, &height) == 2)
        return runSize(width, height);
    const char* sizes[] = {"640x960", "480x800", "768x1024", "1080x1920"};
    int status = 0;
    std::map<std::string, double> reference;
    for (const char* size : sizes) {
        std::string output;
        const std::string command = std::string("\"") + argv[0] + "\" --size " + size + " 2>&1";
        FILE* child = popen(command.c_str(), "r");
        char line[512];
        while (child && std::fgets(line, sizeof(line), child)) {
            char name[128];
            double perPixel = 0.0;
            if (std::sscanf(line, "per-pixel %127[^|]|%lf", name, &perPixel) == 2) {
                if (std::string(size) == "640x960") {
                    reference[name] = perPixel;
                } else {
                    benchfig::atMost(std::string("real frames ") + size + ": " + name + ", cost per pixel / 640x960",
                                     perPixel > 0.0 ? benchfig::ratio(perPixel, reference[name]) : 1e9, 1.25);
                }
            } else if (std::strncmp(line, "D/", 2) != 0) {
                std::fputs(line, stdout);
            }
        }
        if (!child || pclose(child) != 0) status = 1;
    }
    std::fflush(stdout);
    return benchfig::report() | status;
}
