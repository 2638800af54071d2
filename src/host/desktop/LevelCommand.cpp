/*
 * Plays one level headless to its end and prints a single result line. The launch options get a
 * level if none was given, the application starts, the level is checked, and a LevelSession then
 * runs the frames, steered by the automatic player or by the script's touches alone. Start-up
 * failures return at once, while file failures only set the exit code, so the result line is still
 * printed.
 */
#include "host/desktop/LevelCommand.h"

#include <cstdio>
#include <memory>

#include "game/LevelsManager.h"
#include "game/MyDirector.h"
#include "game/autoplay/AutoPlayer.h"
#include "host/runner/HeadlessRunner.h"
#include "host/runner/LevelSession.h"
#include "host/runner/Startup.h"
#include "host/runner/StateHashes.h"

namespace host {

namespace {

// The completed or time-over pop-up and the start of what follows.
constexpr double kTailSeconds = 3.0;

// Takes zero-based numbers. The area is checked before its level list is read, and a null levels
// manager counts as no level.
bool levelExists(int area, int level) {
    const LevelsManager* levels = MyDirector::getLevelsManager();
    if (!levels || area < 0 || area >= static_cast<int>(levels->_areas.size())) return false;
    return level >= 0 && level < static_cast<int>(levels->_areas[area]->_levels.size());
}

}  // namespace

bool wantsLevelSession(const Options& options) { return options.autoplay || (options.headless && options.level); }

int runLevelSession(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                    const HeadlessPlan& plan) {
    Options launch = options;
    // The default goes into the copy, so that the launch and the session below work on the same
    // level.
    if (!launch.level) launch.level = LevelChoice{};
    // The command line counts from 1 and the level tables from 0: level 1.1 becomes area 0, level
    // 0. Messages add the 1 back.
    const int area = launch.level->area - 1;
    const int level = launch.level->level - 1;
    const float frameTime = static_cast<float>(options.frameTime);
    HeadlessRunner runner(options.width, options.height, frameTime);
    if (!runner.isReady()) {
        std::fprintf(stderr, "fizzlecrate: cannot create the %dx%d drawing surface\n", options.width, options.height);
        return 1;
    }
    runner.getLoop().setScript(script);
    runner.getLoop().setRecorder(recorder);
    if (!launchApplication(launch)) {
        std::fprintf(stderr, "fizzlecrate: the application did not launch\n");
        return 1;
    }
    // Checked after the launch because the levels are looked up through the running game's
    // director.
    if (!levelExists(area, level)) {
        std::fprintf(stderr, "fizzlecrate: there is no level %d.%d\n", area + 1, level + 1);
        return 1;
    }

    autoplay::Skill skill;
    skill.noiseDegrees = static_cast<float>(options.noise);
    skill.thinkSeconds = static_cast<float>(options.think);
    skill.seed = static_cast<uint32_t>(options.seed);
    std::unique_ptr<autoplay::AutoPlayer> player;
    // Without autoplay the pointer stays null and the session gets no player. The player is
    // declared before the session, so it is destroyed after it.
    if (options.autoplay) player = std::make_unique<autoplay::AutoPlayer>(skill);
    LevelSession session(runner, options.width, options.height, area, level);
    session.setPlayer(player.get());

    LevelPlan levelPlan;
    // A negative frame count keeps the plan's own default limit.
    if (options.frames >= 0) levelPlan.maxFrames = static_cast<unsigned long>(options.frames);
    // Rounded to whole frames: 3 seconds at 1/60 s per frame make 180.
    levelPlan.tailFrames = static_cast<unsigned long>(kTailSeconds / options.frameTime + 0.5);
    StateHashes hashes(frameTime, stdout);
    int status = 0;
    const LevelResult result = session.run(levelPlan, [&](unsigned long done) {
        if (options.stateHashes) hashes.afterFrame(done);
        if (!writeDueSnapshot(runner, plan, done, frameTime)) status = 1;
    });
    if (!options.screenshotPath.empty() && !runner.screenshot(options.screenshotPath)) {
        std::fprintf(stderr, "fizzlecrate: cannot write the screenshot %s\n", options.screenshotPath.c_str());
        status = 1;
    }
    std::printf("autoplay level=%d.%d outcome=%s stars=%d time=%.2f allowed=%.0f shots=%d points=%d frames=%lu\n",
                area + 1, level + 1, outcomeName(result.outcome), result.stars, result.timeUsed, result.timeAllowed,
                result.shots, result.points, result.frames);
    return status;
}

}  // namespace host
