/*
 * Runs the game without a window for a fixed number of frames and reports the outcome as an exit
 * code. The order matters: the runner must be ready, then the script and recorder are attached,
 * and only then is the application launched and the frames run. After each frame the callback
 * prints hashes if asked and lets the snapshot helper decide whether a picture is due.
 */
#include "host/desktop/HeadlessSession.h"

#include <cstdio>

#include "host/runner/HeadlessRunner.h"
#include "host/runner/Startup.h"
#include "host/runner/StateHashes.h"

namespace host {

namespace {

// "<dir>screenshot-04s.png" for the frame that ends the fourth second.
std::string snapshotPath(const std::string& dir, unsigned long framesDone, float frameTime) {
    // Adding 0.5 rounds to the nearest second: 240 frames of 1/60 s give about 4.0, so the name
    // ends in 04s.
    const long seconds = static_cast<long>(static_cast<double>(framesDone) * frameTime + 0.5);
    char name[64];
    std::snprintf(name, sizeof(name), "screenshot-%02lds.png", seconds);
    return dir + name;
}

}  // namespace

bool writeDueSnapshot(HeadlessRunner& runner, const HeadlessPlan& plan, unsigned long framesDone,
                      float frameTime) {
    // The zero test comes first, so the remainder is never taken by zero. A frame that is not due
    // counts as success.
    if (plan.snapshotEvery == 0 || framesDone % plan.snapshotEvery != 0) return true;
    const std::string path = snapshotPath(plan.snapshotDir, framesDone, frameTime);
    if (!runner.screenshot(path)) {
        std::fprintf(stderr, "fizzlecrate: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("fizzlecrate: wrote %s\n", path.c_str());
    return true;
}

int runHeadless(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                const HeadlessPlan& plan) {
    const float frameTime = static_cast<float>(options.frameTime);
    HeadlessRunner runner(options.width, options.height, frameTime);
    if (!runner.isReady()) {
        std::fprintf(stderr, "fizzlecrate: cannot create the %dx%d drawing surface\n", options.width, options.height);
        return 1;
    }
    // Only the screenshots are looked at: the frames between them are not rasterised.
    runner.setDrawsEveryFrame(false);
    runner.getLoop().setScript(script);
    runner.getLoop().setRecorder(recorder);
    if (!launchApplication(options)) {
        std::fprintf(stderr, "fizzlecrate: the application did not launch\n");
        return 1;
    }
    StateHashes hashes(frameTime, stdout);
    // A failed snapshot only marks the status; the remaining frames still run and the final
    // screenshot is still tried.
    int status = 0;
    runner.run(plan.frames, [&](unsigned long done) {
        if (options.stateHashes) hashes.afterFrame(done);
        if (!writeDueSnapshot(runner, plan, done, frameTime)) status = 1;
    });
    if (!options.screenshotPath.empty() && !runner.screenshot(options.screenshotPath)) {
        std::fprintf(stderr, "fizzlecrate: cannot write the screenshot %s\n", options.screenshotPath.c_str());
        status = 1;
    }
    return status;
}

}  // namespace host
