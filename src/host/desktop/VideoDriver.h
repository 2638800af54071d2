#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// Reads one environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The SDL video drivers worth trying for a window, in order: the user's
// SDL_VIDEODRIVER when set, else x11 when DISPLAY is set and wayland when
// WAYLAND_DISPLAY is set with a usable XDG_RUNTIME_DIR (probing Wayland
// without one makes libwayland print an error). Empty: no display is announced.
std::vector<std::string> videoDriverCandidates(const EnvironmentLookup& environment);

// Starts SDL's video with the first candidate that works. False with a reason
// for people when none does or none is announced.
bool startVideo(std::string& reason);

}  // namespace host
