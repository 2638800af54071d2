// Level 8.12, a full board, played by the automatic player at a human pace and
// drawn every frame at a tall phone's 1080x1920, in one thread on the core the
// program starts on. Figures: the frames a second the game and its drawing
// keep (at least 60, an absolute goal), and the median drawn frame against
// the median fill limit of the frames' coverage (recorded every second of
// play) timed in the same run (at most 4x).

#include "support/Figures.h"
#include "support/FillReference.h"
#include "support/GameSession.h"
#include "support/RecordedFrame.h"

#include "engine/render/Renderer.h"
#include "game/autoplay/AutoPlayer.h"
#include "host/runner/LevelSession.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kArea = 7;  // 8.12, counted from 0
constexpr int kLevel = 11;
// Forty seconds of play: the board full, the clock far from its end.
constexpr unsigned long kFrames = 40 * 60;

}  // namespace

int main() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);

    benchgame::GameSession session(kWidth, kHeight);
    host::HeadlessRunner& runner = session.runner();
    runner.getLoop().setScript(nullptr);
    host::enterLevel(kArea, kLevel);
    autoplay::AutoPlayer player(autoplay::Skill{});
    host::LevelSession level(runner, kWidth, kHeight, kArea, kLevel);
    level.setPlayer(&player);
    host::LevelPlan plan;
    plan.maxFrames = kFrames;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    benchframe::RecordingBackend backend(surface);
    engine::Renderer renderer(&backend);
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> drawn;
    std::vector<benchfill::Coverage> coverages;
    double overdraw = 0.0;
    int drawCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    const host::LevelResult result = level.run(plan, [&](unsigned long done) {
        const bool sample = done % 60 == 0;
        backend.record(sample);
        const auto begin = std::chrono::steady_clock::now();
        director->setRenderer(&renderer);
        director->drawScene();
        director->setRenderer(nullptr);
        drawn.push_back(benchfill::secondsSince(begin));
        backend.record(false);
        if (sample) {
            coverages.push_back(benchframe::coverageOf(backend.takeBatches(), kWidth, kHeight));
            overdraw = std::max(overdraw, renderer.lastFrameCounts().coveredPixels / (double(kWidth) * kHeight));
            drawCalls = std::max(drawCalls, renderer.lastFrameCounts().drawCalls);
        }
    });
    const double wall = benchfill::secondsSince(start);

    benchfill::FillReference fill(kWidth, kHeight);
    std::vector<double> fills;
    for (int round = 0; round < 5; ++round) {
        for (const benchfill::Coverage& coverage : coverages) fills.push_back(fill.draw(coverage));
    }

    const bool ok =
        session.ready() && benchgame::GameSession::sceneName() == "SceneGame" && result.frames > 0 && result.shots > 0;
    const double fps = ok && wall > 0.0 ? double(result.frames) / wall : 0.0;
    const double frame = benchfill::median(drawn), limit = benchfill::median(fills);
    std::printf(
        "level 8.12 at %dx%d: %lu frames (%.1f s of game, %d shots) in %.2f s: %.1f frames a second; "
        "drawn frame median %.2f ms against a fill limit of %.2f ms; at most %.2f screens covered, %d draw "
        "calls\n",
        kWidth, kHeight, result.frames, result.frames / 60.0, result.shots, wall, fps, frame * 1e3, limit * 1e3,
        overdraw, drawCalls);
    benchfig::absoluteAtLeast("level 8.12 at 1080x1920, played and drawn on one core (frames a second)", fps, 60.0);
    benchfig::atMost("level 8.12 at 1080x1920, drawn frame / fill limit", ok ? benchfig::ratio(frame, limit) : 1e9,
                     4.0);
    benchfig::atMost("level 8.12 at 1080x1920, draw calls a frame (most)", ok ? drawCalls : 1e9, 30.0);
    const int status = benchfig::report();
    director->setRenderer(nullptr);
    SDL_FreeSurface(surface);
    return status;
}
