#include "host/runner/PackageLocator.h"

#include <sys/stat.h>

namespace host {

namespace {

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string findPackageDir(const std::string& executableDir) {
    std::string base = executableDir;
    if (!base.empty() && base.back() != '/') base += '/';
    if (!base.empty()) {
        // Beside a build, then the Debian layout of an installed game (games/ and share/games/).
        for (const char* candidate : {"package", "../package", "../share/games/fizzlecrate"}) {
            if (isDirectory(base + candidate)) return base + candidate;
        }
    }
    return FIZZLE_SOURCE_PACKAGE_DIR;
}

}  // namespace host
