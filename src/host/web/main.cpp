#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "frw/platform/platform.h"
#include "host/runner/Options.h"
#include "host/runner/Startup.h"
#include "host/web/WebPage.h"
#include "host/web/WebSession.h"

namespace {

// The running game; it lives as long as the page.
std::unique_ptr<host::WebSession> g_session;
double g_lastFrameTime = 0.0;

// The first of the browser's languages that the engine knows, else the engine's choice.
std::string preferredLanguage() {
    for (const std::string& name : host::browserLanguages()) {
        const bool english = name.size() >= 2 && (name.compare(0, 2, "en") == 0 || name.compare(0, 2, "EN") == 0);
        if (english || engine::Application::languageFromName(name) != engine::kLanguageEnglish) return name.substr(0, 2);
    }
    return "";
}

void animationFrame() {
    const double now = emscripten_get_now();
    const double dt = g_lastFrameTime > 0.0 ? (now - g_lastFrameTime) / 1000.0 : 0.0;
    g_lastFrameTime = now;
    g_session->animationFrame(dt);
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    g_session->visibilityChanged(!event->hidden);
    // Game time does not run while hidden: the first frame back gets one interval.
    g_lastFrameTime = 0.0;
    return EM_FALSE;
}

}  // namespace

// The page's pointer events in canvas pixels: phase 0 down, 1 move, 2 up, 3 cancel.
extern "C" EMSCRIPTEN_KEEPALIVE void fizzle_web_pointer(int phase, int pointerId, float x, float y) {
    if (!g_session || phase < 0 || phase > 3) return;
    g_session->pointer(static_cast<host::PointerTouches::Phase>(phase), pointerId, x, y);
}

// The canvas's new backing store in device pixels (the window, the phone turned, the address bar).
extern "C" EMSCRIPTEN_KEEPALIVE void fizzle_web_resize(int width, int height) {
    if (g_session) g_session->resize(width, height);
}

// Runs frames at the fixed frame time; only with ?manual-frames.
extern "C" EMSCRIPTEN_KEEPALIVE void fizzle_web_run_frames(int count) {
    if (g_session && g_session->manualFrames()) g_session->runFrames(count);
}

// Frames run so far.
extern "C" EMSCRIPTEN_KEEPALIVE double fizzle_web_frame_count() {
    return g_session ? static_cast<double>(g_session->frameCount()) : 0.0;
}

// The time that `percent` percent of the frames so far took at most, in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE double fizzle_web_frame_stats(double percent) {
    return g_session ? g_session->frameTimes().percentile(percent) : 0.0;
}

// The same for the time between animation frames (frames that run by themselves).
extern "C" EMSCRIPTEN_KEEPALIVE double fizzle_web_frame_intervals(double percent) {
    return g_session ? g_session->frameIntervals().percentile(percent) : 0.0;
}

int main(int argc, char** argv) {
    host::Options options;
    std::string error;
    if (!host::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "fizzlecrate: %s\n", error.c_str());
        host::showStartupFailure(error);
        return 2;
    }
    if (options.language.empty()) options.language = preferredLanguage();
    host::configureEngine(options);
    // What a phone's system properties say of it, which the game's texts name.
    frw::platform::OS_SetSystemProperty("ro.product.manufacturer", "Web browser");
    frw::platform::OS_SetSystemProperty("ro.product.model", "");

    const bool manualFrames = host::pageWantsManualFrames();
    g_session = std::make_unique<host::WebSession>(options, manualFrames);
    std::string reason;
    if (!g_session->start(reason)) {
        std::fprintf(stderr, "fizzlecrate: %s\n", reason.c_str());
        host::showStartupFailure(reason);
        return 1;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    if (!manualFrames) emscripten_set_main_loop(animationFrame, 0, 1);
    return 0;
}
