#pragma once

#include "host/runner/Options.h"

namespace host {

// Applies the command line to the engine: debug lines (--verbose), the package
// folder, the writable directory (SDL's per-user data directory unless --data)
// and the language.
void configureEngine(const Options& options);

// Starts the game through the native entry with the window size, and goes
// straight to --level when given. False when the game's director could not be created.
bool launchApplication(const Options& options);

}  // namespace host
