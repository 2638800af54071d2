#include "GameHarness.h"
#include "Probes.h"
#include "SceneWalker.h"
#include "frw/file/AtomicFile.h"
#include "game/GameData.h"
#include "game/SceneRegistry.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace reliability {

namespace {

// Frames of each turn: the walker's, then the random touches'.
constexpr unsigned long kWalkFrames = 3000;
constexpr unsigned long kFirstWalkFrames = 9000;
constexpr unsigned long kChaosFrames = 500;
// Odd frame times a device may give: a hitch, a stall, a burst, none.
constexpr float kFrameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.25f, 0.001f, 0.0f, 1.0f / 120.0f};
// What the walker's turns after the first go out of their way for, in turn: the
// places a walk straight into a level never passes.
constexpr SceneWalker::Errand kErrands[] = {SceneWalker::Errand::kPause, SceneWalker::Errand::kIntro,
                                            SceneWalker::Errand::kNone, SceneWalker::Errand::kTutorial};

struct Chaos {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float x() { return static_cast<float>(next() % 360) - 20.0f; }
    float y() { return static_cast<float>(next() % 520) - 20.0f; }
};

// What one game saw.
struct Seen {
    std::set<std::string> scenes;
    std::set<std::string> screens;
};

// Every level but the first with a star: winning it brings the endings.
void seedNearlyFinished(const std::string& data) {
    GameData record;
    for (int area = 0; area < GameData::kAreas; ++area) {
        for (int level = 0; level < GameData::kLevels; ++level) {
            if (area || level) record.getInfoArea(area)->_stars[level] = 1;
        }
    }
    unsigned char bytes[GameData::kRecordSize];
    record.toBytes(bytes);
    std::filesystem::create_directories(data);
    frw::file::writeAtomically(data + "/map", bytes, sizeof bytes);
}

// One game from start-up: turns of the walker and of random touches. The
// first turn runs `first` errand by errand before any touch goes astray, so
// that even a short soak passes through every scene.
Seen play(const std::string& package, const std::string& data, unsigned long frames, unsigned seed, unsigned& won,
          std::initializer_list<SceneWalker::Errand> first) {
    GameHarness game(package, data, 320, 480);
    SceneWalker walker(game, SceneWalker::InLevel::kPlay, seed);
    bool started = false;
    for (SceneWalker::Errand errand : first) {
        if (!started) walker.setErrand(errand);
        if (started) walker.queueErrand(errand);
        started = true;
    }
    Chaos chaos{seed * 2654435761u + 1u};
    Seen seen;
    unsigned turn = 0;
    unsigned long done = 0;
    bool held = false;
    // The first turn is long enough to go from start-up through a level won (and the endings, from a
    // record that lacks only that level) before touches start to go astray.
    unsigned long walk = kFirstWalkFrames;
    while (done < frames && game.isReady()) {
        for (unsigned long f = 0; (f < walk || (turn == 0 && !walker.idle())) && done < frames; ++f, ++done) {
            walker.step();
        }
        walk = kWalkFrames;
        // An errand not done in its turn is given up for the next one.
        walker.setErrand(kErrands[turn++ % (sizeof kErrands / sizeof kErrands[0])]);
        for (unsigned long f = 0; f < kChaosFrames && done < frames; ++f, ++done) {
            seen.scenes.insert(game.sceneName());
            const uint32_t what = chaos.next() % 8;
            if (what == 0) {
                game.down(chaos.x(), chaos.y());
                held = true;
            } else if (what <= 2 && held) {
                game.move(chaos.x(), chaos.y());
            } else if (what == 3 && held) {
                game.up(chaos.x(), chaos.y());
                held = false;
            } else if (what == 4 && held) {
                game.cancel(chaos.x(), chaos.y());
                held = false;
            }
            const uint32_t pick = chaos.next() % 16;
            game.frame(pick < 7 ? kFrameTimes[pick] : 1.0f / 60.0f);
        }
        if (held) game.up(160.0f, 240.0f);
        held = false;
    }
    seen.scenes.insert(walker.visited().begin(), walker.visited().end());
    seen.screens = walker.screens();
    won += walker.won();
    return seen;
}

}  // namespace

int runSoak(const std::string& package, const std::string& data, unsigned long frames, unsigned seed) {
    std::filesystem::remove_all(data);
    unsigned won = 0;
    using Errand = SceneWalker::Errand;
    // A fresh record: the intro and the tutorial come by themselves; a level
    // lost, the intro and the tutorial replayed, a pause.
    Seen seen = play(package, data + "/fresh", frames / 2, seed, won,
                     {Errand::kLose, Errand::kIntro, Errand::kTutorial, Errand::kPause});
    // A record that lacks one star: the level won brings both endings.
    seedNearlyFinished(data + "/nearly");
    const Seen late =
        play(package, data + "/nearly", frames - frames / 2, seed + 1, won, {Errand::kEndings, Errand::kPause});
    seen.scenes.insert(late.scenes.begin(), late.scenes.end());
    seen.screens.insert(late.screens.begin(), late.screens.end());
    seen.scenes.erase("");
    std::printf("frames: %lu\nlevels won: %u\nscenes: %zu\nvisited:", frames, won, seen.scenes.size());
    for (const std::string& scene : seen.scenes) std::printf(" %s", scene.c_str());
    std::printf("\nnot visited:");
    int missed = 0;
    for (const frw::core::SceneDefinition* d = kSceneRegistry; d->name; ++d) {
        if (!seen.scenes.count(d->name)) {
            std::printf(" %s", d->name);
            ++missed;
        }
    }
    std::printf("\ngame screens:");
    for (const std::string& screen : seen.screens) std::printf(" %s", screen.c_str());
    std::printf("\n");
    // A soak that missed a scene did not test it: that is a failure, not a figure.
    if (missed) std::fprintf(stderr, "soak: %d scene(s) of the game not visited in %lu frames\n", missed, frames);
    return missed ? 5 : 0;
}

}  // namespace reliability
