#pragma once

#include <ctime>
#include <string>

#include "host/desktop/VideoDriver.h"

namespace host {

// The user's pictures folder, ending with "/": XDG_PICTURES_DIR from the
// environment or from $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/ by
// default), else ~/Pictures/. Only a leading "$HOME" is expanded; nothing is
// run through a shell.
std::string picturesFolder(const EnvironmentLookup& environment);

// "fizzlecrate-YYYYMMDD-HHMMSS.png" in `folder` for the local time `when`,
// with "-2", "-3", ... added when that file exists already.
std::string screenshotPathIn(const std::string& folder, std::time_t when);

}  // namespace host
