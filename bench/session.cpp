// The whole game as a player meets it, at 640x960: the first-session script
// (4,400 frames) and level 1.1 played to its end, each in a process of its
// own so that its peak resident size is its alone. Headless sessions draw
// only the frames they save; they are timed that way and drawn every frame.
// Figures: speed as game time over wall time, and the peak resident size of
// the first session drawn as a phone draws it (every frame) and as the
// headless player runs it (the last frame drawn and read back).

#include "support/Figures.h"
#include "support/FillReference.h"
#include "support/GameSession.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
// A level lasts at most its clock and its curtains.
constexpr unsigned long kLevelFrameLimit = 200 * 60;

struct Outcome {
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    long peakKilobytes = 0;
    // The fill limit of the same frames: each one's coverage as the engine
    // counted it (its first screen copied, as the opaque background is, the
    // rest blended) written by memcpy and a vectorised blend, timed in the
    // same process after the session.
    double fillSeconds = 0.0;
    bool ok = false;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first session: every frame of the script, timed as a whole.
Outcome firstSession(bool drawEveryFrame) {
    benchgame::GameSession session(kWidth, kHeight);
    Outcome outcome;
    if (!session.ready()) return outcome;
    session.runner().setDrawsEveryFrame(drawEveryFrame);
    const auto start = std::chrono::steady_clock::now();
    session.stepUntil([] { return false; }, benchgame::kFirstSessionFrames);
    // The last frame is saved, as `fizzlecrate --headless --screenshot` does.
    const bool saved = !session.runner().readPixels().empty();
    outcome.wallSeconds = secondsSince(start);
    outcome.gameSeconds = benchgame::kFirstSessionFrames * benchgame::kFrameTime;
    outcome.ok = saved && benchgame::GameSession::sceneName() == "SceneGame";
    return outcome;
}

// Level 1.1 from its curtain to its end; the way there is not timed.
Outcome levelToItsEnd(bool drawEveryFrame) {
    benchgame::GameSession session(kWidth, kHeight);
    Outcome outcome;
    if (!session.ready()) return outcome;
    session.runner().setDrawsEveryFrame(false);
    session.stepUntil([] { return benchgame::GameSession::level() != nullptr; }, benchgame::kFirstSessionFrames);
    session.runner().setDrawsEveryFrame(drawEveryFrame);
    std::vector<double> covered;
    covered.reserve(kLevelFrameLimit);
    const engine::Renderer* renderer = session.runner().getRenderer();
    auto countedAndOver = [&] {
        if (session.frame() > 0) covered.push_back(renderer->lastFrameCounts().coveredPixels);
        return benchgame::GameSession::levelOver();
    };
    const auto start = std::chrono::steady_clock::now();
    const unsigned long frames = session.stepUntil(countedAndOver, kLevelFrameLimit);
    outcome.wallSeconds = secondsSince(start);
    outcome.gameSeconds = frames * benchgame::kFrameTime;
    outcome.ok = benchgame::GameSession::levelOver();
    if (drawEveryFrame) {
        benchfill::FillReference fill(kWidth, kHeight);
        const double screen = double(kWidth) * kHeight;
        // The first count is the frame before the level's first timed one.
        for (size_t f = 1; f < covered.size(); ++f) {
            const double copied = std::min(covered[f], screen);
            outcome.fillSeconds += fill.draw({copied, covered[f] - copied});
        }
    }
    return outcome;
}

// Runs one session in a child process: its figures come back through a pipe,
// its peak resident size from the kernel's account of the child.
Outcome inChild(Outcome (*run)(bool), bool drawEveryFrame) {
    int pipeEnds[2];
    Outcome outcome;
    if (pipe(pipeEnds) != 0) return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const Outcome measured = run(drawEveryFrame);
        const bool sent = write(pipeEnds[1], &measured, sizeof(measured)) == sizeof(measured);
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return outcome;
    }
    const bool received = read(pipeEnds[0], &outcome, sizeof(outcome)) == sizeof(outcome);
    close(pipeEnds[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !received)
        return Outcome{};
    outcome.peakKilobytes = usage.ru_maxrss;
    return outcome;
}

void print(const char* what, const Outcome& outcome) {
    std::printf("%-44s %s  %7.3f s for %6.1f s of game  %7.1fx real time  peak %6.1f MB\n", what,
                outcome.ok ? "ok    " : "FAILED", outcome.wallSeconds, outcome.gameSeconds,
                outcome.wallSeconds > 0.0 ? outcome.gameSeconds / outcome.wallSeconds : 0.0,
                outcome.peakKilobytes / 1024.0);
}

double speed(const Outcome& outcome) {
    return outcome.ok && outcome.wallSeconds > 0.0 ? outcome.gameSeconds / outcome.wallSeconds : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    // One session in this process, for a profiler or a heap tracer: "first-session" or "level", then "drawn".
    if (argc >= 2) {
        const bool drawn = argc >= 3 && std::string(argv[2]) == "drawn";
        const Outcome outcome = std::string(argv[1]) == "level" ? levelToItsEnd(drawn) : firstSession(drawn);
        print(argv[1], outcome);
        return outcome.ok ? 0 : 1;
    }
    const Outcome sessionDrawn = inChild(firstSession, true);
    const Outcome sessionSkipped = inChild(firstSession, false);
    const Outcome levelDrawn = inChild(levelToItsEnd, true);
    const Outcome levelSkipped = inChild(levelToItsEnd, false);
    print("first session, every frame drawn", sessionDrawn);
    print("first session, last frame drawn", sessionSkipped);
    print("level 1.1 to its end, every frame drawn", levelDrawn);
    print("level 1.1 to its end, no frame drawn", levelSkipped);
    std::printf("level 1.1 drawn: %.3f s against a fill limit of %.3f s for the same frames (%.1fx)\n",
                levelDrawn.wallSeconds, levelDrawn.fillSeconds,
                benchfig::ratio(levelDrawn.wallSeconds, levelDrawn.fillSeconds));
    char played[64];
    std::snprintf(played, sizeof(played), "%.1f s of game", levelDrawn.gameSeconds);

    benchfig::absoluteAtLeast(std::string("session: level 1.1 played without drawing (x real time, ") + played + ")",
                              speed(levelSkipped), 500.0, "x");
    benchfig::absoluteAtLeast(std::string("session: level 1.1 drawn at 640x960 (x real time, ") + played + ")",
                              speed(levelDrawn), 12.0, "x");
    // The drawing's goal of four times its fill limit, and a fifth more for the game's own work.
    benchfig::atMost("session: level 1.1 drawn at 640x960, wall time / fill limit of its frames",
                     levelDrawn.ok ? benchfig::ratio(levelDrawn.wallSeconds, levelDrawn.fillSeconds) : 1e9, 4.0 * 1.2);
    benchfig::atMost("session: first session drawn at 640x960, peak resident size",
                     sessionDrawn.ok ? sessionDrawn.peakKilobytes / 1024.0 : 1e9, 48.0, " MB");
    benchfig::atMost("session: first session headless (last frame saved), peak resident size",
                     sessionSkipped.ok ? sessionSkipped.peakKilobytes / 1024.0 : 1e9, 48.0, " MB");
    return benchfig::report();
}
