#include "host/runner/PackageLocator.h"

#include <sys/stat.h>

#include "engine/platform/FileUtils.h"

namespace host {

namespace {

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Every package holds it at its root; the game reads its levels from it.
constexpr const char* kLevelProject = "levels.tumboproj";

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

std::string packageFault() {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string& root = files->getPackageRoot();
    const std::string path = root.empty() || root.back() != '/' ? root : root.substr(0, root.size() - 1);
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return "the package " + path + " does not exist";
    if (!files->isFile(root + kLevelProject)) {
        return path + " is not the game's package: it has no " + kLevelProject;
    }
    return {};
}

}  // namespace host
