/*
 * Opens the window, runs the game in it until something ends the session, and reports how it went.
 * runWindow builds its parts in order of dependence: video, window, canvas backend, renderer,
 * frame loop, sound and controls, then the application launch. Each pass of the loop handles the
 * waiting events, runs one frame, lets the controls write a screenshot and then paces. Failures
 * before the launch return NoWindow, which lets the caller play without one. Later failures go
 * through the common end, where the renderer is detached from the director.
 */
#include "host/desktop/WindowSession.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "audio/sdl/SdlOutput.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "frw/snd/manager.h"
#include "host/desktop/CanvasWindowBackend.h"
#include "host/desktop/MutableOutput.h"
#include "host/desktop/VideoDriver.h"
#include "host/desktop/WindowControls.h"
#include "host/runner/FrameLoop.h"
#include "host/runner/FramePacing.h"
#include "host/runner/Startup.h"

namespace host {

namespace {

// SDL's video subsystem and window, closed in reverse order on every way out.
struct WindowHandle {
    SDL_Window* window = nullptr;
    bool videoStarted = false;
    ~WindowHandle() {
        // The window belongs to the video subsystem and has to go first. Both tests let this run
        // after a start that got only part of the way.
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The process's CPU seconds so far, user and system.
double cpuSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Whole seconds and microseconds are added separately: 1 s + 2 s and 300000 + 400000
    // microseconds give 3.7.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakResidentMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204800 becomes 200 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

WindowOutcome runWindow(const Options& options, const TouchScript* script, SessionRecorder* recorder,
                        std::string& reason) {
    // Declared first so that it is destroyed last, after the backend and the renderer that use the
    // window.
    WindowHandle handle;
    if (!startVideo(reason)) return WindowOutcome::NoWindow;
    handle.videoStarted = true;
    // SDL falls back to drivers whose windows nobody can see; for a player that is no window at all.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        reason = "SDL offers only its '" + driver + "' video driver";
        return WindowOutcome::NoWindow;
    }
    const Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handle.window = SDL_CreateWindow("Fizzle Crate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!handle.window) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    std::unique_ptr<CanvasWindowBackend> backend =
        CanvasWindowBackend::create(handle.window, options.width, options.height);
    if (!backend) {
        reason = SDL_GetError();
        return WindowOutcome::NoWindow;
    }
    engine::Renderer renderer(backend.get());
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(options.width, options.height);
    director->setRenderer(&renderer);

    FrameLoop loop(options.width, options.height, static_cast<float>(options.frameTime));
    loop.setScript(script);
    loop.setRecorder(recorder);
    auto output = std::make_unique<MutableOutput>(std::make_unique<audio::SdlOutput>(), options.mute);
    // The raw pointer must be taken before the move below empties `output`. The controls don't own
    // it, so the sound manager has to keep the output as long as they are in use.
    WindowControls controls(handle.window, loop, *backend, output.get());
    frw::snd::manager::useOutput(std::move(output));
    WindowOutcome outcome = WindowOutcome::Finished;
    // No return here: the code runs on to the end so that the director lets go of the local
    // renderer.
    if (!launchApplication(options)) {
        reason = "the application did not launch";
        outcome = WindowOutcome::Failed;
    }
    // Read after the launch, so that an interval set by the launch hook counts.
    FramePacing pacing(director->getAnimationInterval(), backend->presentsOnVsync());
    bool open = outcome == WindowOutcome::Finished;
    // Both clocks start after the launch, which keeps loading time out of the share printed at the
    // end.
    const double cpuAtStart = cpuSeconds();
    const auto wallAtStart = std::chrono::steady_clock::now();
    // A negative limit means no limit, and testing that first keeps -1 from being cast to a huge
    // unsigned number. With a limit of 0 no frame runs.
    while (open && !director->isEnded() &&
           (options.frames < 0 || loop.getFrame() < static_cast<unsigned long>(options.frames))) {
        SDL_Event event;
        while (open && SDL_PollEvent(&event)) open = controls.handle(event);
        // A request to close ends the session without drawing another frame.
        if (!open) break;
        loop.runFrame(static_cast<float>(pacing.beginFrame()));
        controls.afterFrame(renderer);
        pacing.endFrame();
    }
    if (options.stats) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
        // 1.5 CPU seconds over 10 seconds of wall time print as 15.0 %. Several busy threads can
        // push the figure above 100.
        std::printf("fizzlecrate: %s renderer, %s, cpu %.1f %% of a core, peak resident %.1f MB\n",
                    backend->rendererName().c_str(), pacing.summary().c_str(),
                    wall > 0.0 ? (cpuSeconds() - cpuAtStart) / wall * 100.0 : 0.0, peakResidentMegabytes());
    }
    if (outcome == WindowOutcome::Finished && !options.screenshotPath.empty() &&
        !renderer.screenshot(options.screenshotPath)) {
        reason = "cannot write the screenshot " + options.screenshotPath;
        outcome = WindowOutcome::Failed;
    }
    // The director outlives this function, while the renderer is a local that is about to be
    // destroyed.
    director->setRenderer(nullptr);
    return outcome;
}

}  // namespace host
