#pragma once

#include <string>

namespace host {

// The application package folder for a program in `executableDir`: the first
// of <executableDir>/package, <executableDir>/../package and (installed)
// <executableDir>/../share/games/fizzlecrate that exists, else the source
// tree's package folder this library was built from.
std::string findPackageDir(const std::string& executableDir);

// Why the engine's package root cannot be played, for a message: it does not
// exist, or it holds no level project (a folder or archive that is not the
// game's package). Empty when it can.
std::string packageFault();

}  // namespace host
