#pragma once

#include "host/desktop/Options.h"

namespace host {

// Applies the command line to the engine: the package folder, the writable
// directory (SDL's per-user data directory unless --data) and the language.
void configureEngine(const Options& options);

// Runs the application's launch hook. Without a game's application object
// (only the engine's own), the engine demo scene runs. False when the launch fails.
bool launchApplication();

}  // namespace host
