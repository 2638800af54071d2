#pragma once

#include <string>

namespace engine {

// Names a package file the game could not use, once per file and run, on
// stderr: "W/files: <full path> missing, <instead>" when no such file is
// there, "W/files: <full path> damaged, <instead>" when it is there but could
// not be read or parsed. `instead` says what the game does without it
// ("drawn empty", "silent", ...). A relative path is resolved as the file
// utilities resolve it. Safe to call from any thread.
void warnUnusableFile(const std::string& path, const char* instead);

// Forgets the files already named, so that they are named again (tests, new runs).
void forgetFileWarnings();

}  // namespace engine
