/*
 * Prints one warning for each game file that could not be used. Names are resolved to full paths
 * before they enter a shared set, so the relative and full spellings of a file count once. One
 * mutex guards both the set and the printing.
 */
#include "engine/platform/FileWarning.h"

#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <sys/stat.h>

namespace engine {

namespace {

// Built on first use, so warnings also work while other static objects are still being set up.
std::mutex& lock() {
    static std::mutex m;
    return m;
}

std::set<std::string>& named() {
    static std::set<std::string> files;
    return files;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void warnUnusableFile(const std::string& path, const char* instead) {
    if (path.empty()) return;
    const FileUtils* files = FileUtils::getInstance();
    const std::string& root = files->getPackageRoot();
    const bool resolved = !root.empty() && path.compare(0, root.size(), root) == 0;
    const std::string full = resolved ? path : files->fullPathFromRelativePath(path);
    std::lock_guard<std::mutex> guard(lock());
    // insert reports false for a path already in the set, which ends the call silently.
    if (!named().insert(full).second) return;
    // The path is data: it goes through %s, never into the format.
    std::fprintf(stderr, "W/files: %s %s, %s\n", full.c_str(), isRegularFile(full) ? "damaged" : "missing",
                 instead ? instead : "left out");
}

void forgetFileWarnings() {
    std::lock_guard<std::mutex> guard(lock());
    named().clear();
}

}  // namespace engine
