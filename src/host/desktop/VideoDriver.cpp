/*
 * Picks SDL video drivers from the environment and tries them in order until one starts. An
 * explicit SDL_VIDEODRIVER becomes the sole candidate, so there is no fallback when it fails.
 */
#include "host/desktop/VideoDriver.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>

namespace host {

namespace {

bool isSet(const char* value) { return value && *value; }

bool isDirectory(const char* path) {
    struct stat st;
    return isSet(path) && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<std::string> videoDriverCandidates(const EnvironmentLookup& environment) {
    if (const char* chosen = environment("SDL_VIDEODRIVER"); isSet(chosen)) return {chosen};
    std::vector<std::string> drivers;
    if (isSet(environment("DISPLAY"))) drivers.push_back("x11");
    if (isSet(environment("WAYLAND_DISPLAY")) && isDirectory(environment("XDG_RUNTIME_DIR")))
        drivers.push_back("wayland");
    return drivers;
}

bool startVideo(std::string& reason) {
    const std::vector<std::string> drivers = videoDriverCandidates([](const char* name) { return std::getenv(name); });
    if (drivers.empty()) {
        // The list is empty with WAYLAND_DISPLAY set only when the runtime directory check failed,
        // which tells the two messages apart.
        reason = isSet(std::getenv("WAYLAND_DISPLAY")) ? "WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR is no folder"
                                                       : "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    for (const std::string& driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        // After a success `reason` may still hold an earlier driver's failure; after a total
        // failure it names the last driver tried.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        reason = "the " + driver + " display cannot be opened: " + SDL_GetError();
    }
    return false;
}

}  // namespace host
