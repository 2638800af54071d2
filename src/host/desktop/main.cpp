/*
 * Runs the program from command line to exit status. It reads the options and the touch script,
 * sets up the engine and the shell that answers the game, then picks a session: a window, a level
 * played headless, or a plain headless run. If no window can be opened, it switches to the
 * automatic player and still produces screenshots. Sessions end through finish, which saves the
 * recording. The status is 2 for a bad command line and 1 for a failed setup, window session or
 * recording.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "host/desktop/HeadlessSession.h"
#include "host/desktop/LevelCommand.h"
#include "host/desktop/WindowSession.h"
#include "host/jni/DesktopShell.h"
#include "host/runner/Options.h"
#include "host/runner/PackageLocator.h"
#include "host/runner/SessionRecorder.h"
#include "host/runner/Startup.h"
#include "host/runner/TouchScript.h"

namespace {

// Without a display: a screenshot every two seconds of game time.
constexpr double kFallbackSnapshotSeconds = 2.0;

// Adding 0.5 rounds to the nearest frame: 2 seconds at 1/60 give 120. A frame time of 10 seconds
// would round to 0, so at least 1 is returned.
unsigned long framesFor(double seconds, double frameTime) {
    return std::max(1UL, static_cast<unsigned long>(seconds / frameTime + 0.5));
}

int finish(int status, const host::Options& options, const host::SessionRecorder* recorder) {
    // The recording is saved after a failed session too. A failed save turns status 0 into 1 but
    // leaves an earlier error status as it is.
    if (recorder && !recorder->save(options.recordPath)) {
        std::fprintf(stderr, "fizzlecrate: cannot write the recording %s\n", options.recordPath.c_str());
        status = status == 0 ? 1 : status;
    }
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    host::Options options;
    std::string error;
    if (!host::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "fizzlecrate: %s\n%s", error.c_str(), host::optionsUsage("fizzlecrate").c_str());
        return 2;
    }
    // Answered before the script is loaded or the engine is touched, so --help works without a
    // package.
    if (options.help) {
        std::fputs(host::optionsUsage("fizzlecrate").c_str(), stdout);
        return 0;
    }

    host::TouchScript script;
    const bool scripted = !options.scriptPath.empty();
    // A bad script stops the run before any setup is done.
    if (scripted && !script.loadFile(options.scriptPath)) {
        std::fprintf(stderr, "fizzlecrate: bad script %s:\n%s", options.scriptPath.c_str(),
                     script.describeErrors().c_str());
        return 1;
    }
    host::configureEngine(options);
    // Checked after configureEngine, which sets the package folder.
    if (const std::string fault = host::packageFault(); !fault.empty()) {
        std::fprintf(stderr, "fizzlecrate: %s\n", fault.c_str());
        return 1;
    }
    host::setDesktopDeviceName(options.deviceName);
    host::DesktopShellOptions shellOptions;
    shellOptions.verbose = options.verbose;
    shellOptions.refuse = options.refuseSocial;
    // Answers the game's calls to the Java shell for as long as the game runs.
    host::DesktopShell shell(shellOptions);
    std::unique_ptr<host::SessionRecorder> recorder;
    // Without --record the pointer stays null, which the sessions and finish take as nothing to
    // record.
    if (!options.recordPath.empty()) {
        recorder = std::make_unique<host::SessionRecorder>(options.width, options.height,
                                                           static_cast<float>(options.frameTime));
    }

    // --frames 10 gives 10 frames. Without it, a script whose last frame is 299 gives 300, and no
    // script gives 1.
    host::HeadlessPlan plan;
    // A headless run covers its script unless told how long to run.
    plan.frames =
        options.frames >= 0 ? static_cast<unsigned long>(options.frames) : (scripted ? script.getLastFrame() + 1 : 1);
    // A level played to its end (--autoplay, --level) runs headless.
    if (!options.headless && !host::wantsLevelSession(options)) {
        std::string reason;
        const host::WindowOutcome outcome =
            host::runWindow(options, scripted ? &script : nullptr, recorder.get(), reason);
        // Finished and Failed both return from here. NoWindow goes on to the headless fallback
        // below, with the same script and recorder.
        if (outcome == host::WindowOutcome::Finished) return finish(0, options, recorder.get());
        if (outcome == host::WindowOutcome::Failed) {
            std::fprintf(stderr, "fizzlecrate: %s\n", reason.c_str());
            return finish(1, options, recorder.get());
        }
        // With the default frame time of 1/60 this is a screenshot every 120 frames.
        plan.snapshotEvery = framesFor(kFallbackSnapshotSeconds, options.frameTime);
        plan.snapshotDir = engine::FileUtils::getInstance()->getWritablePath();
        // Instead of a window, the automatic player shows a level (1.1 unless --level names one).
        options.autoplay = true;
        std::fprintf(stderr,
                     "fizzlecrate: no window can be opened (%s); the automatic player plays a level headless, "
                     "screenshots every %lu frames go to %s\n",
                     reason.c_str(), plan.snapshotEvery, plan.snapshotDir.c_str());
    }
    // Asked a second time because the fallback above may have switched autoplay on since the first
    // test.
    if (host::wantsLevelSession(options)) {
        return finish(host::runLevelSession(options, scripted ? &script : nullptr, recorder.get(), plan), options,
                      recorder.get());
    }
    const int status = host::runHeadless(options, scripted ? &script : nullptr, recorder.get(), plan);
    return finish(status, options, recorder.get());
}
