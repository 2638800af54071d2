/*
 * Finds the folder for screenshots and picks a file name in it that isn't taken. picturesFolder
 * tries the environment, then the user-dirs.dirs file, then Pictures under the home folder, and
 * takes the first absolute path. Neither function creates anything on disk, so the caller has to
 * make the folder before writing.
 */
#include "host/desktop/PicturesFolder.h"

#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace host {

namespace {

// An empty path stays empty, since adding a slash would turn it into the root folder.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file ("$HOME/Pictures"), or empty.
std::string fromUserDirs(const std::string& path, const std::string& home) {
    // A regular file of a sane size only: a FIFO or /dev/zero there must not hang the screenshot key.
    unsigned long size = 0;
    // The limit passed is 65536 bytes. A null result is treated like an empty file, so the search
    // below finds nothing.
    const std::unique_ptr<unsigned char[]> bytes(engine::readFileFromDisk(path, &size, 1ul << 16));
    std::istringstream in(bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string());
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // The key must start the line, which skips commented-out entries. The first match decides,
        // even when its value is then refused.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With home "/home/me", "$HOME/Pictures" becomes "/home/me/Pictures".
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        // A relative or unexpanded value is not a folder we can trust.
        return !value.empty() && value[0] == '/' ? value : std::string();
    }
    return {};
}

bool exists(const std::string& path) {
    // stat succeeds for folders and devices too, so a name held by one of them also counts as
    // taken.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string picturesFolder(const EnvironmentLookup& environment) {
    const char* homeValue = environment("HOME");
    // An unset and an empty HOME are treated alike.
    const std::string home = homeValue && *homeValue ? homeValue : "/tmp";
    if (const char* direct = environment("XDG_PICTURES_DIR"); direct && *direct == '/') return withSlash(direct);
    const char* config = environment("XDG_CONFIG_HOME");
    const std::string configDir = config && *config == '/' ? withSlash(config) : withSlash(home) + ".config/";
    const std::string fromFile = fromUserDirs(configDir + "user-dirs.dirs", home);
    return withSlash(fromFile.empty() ? withSlash(home) + "Pictures" : fromFile);
}

std::string screenshotPathIn(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    const std::string base = withSlash(folder) + "fizzlecrate-" + stamp;
    std::string path = base + ".png";
    // The first name has no number. If it is taken, "-2" is tried, then "-3", so two screenshots
    // in the same second get different names.
    for (int n = 2; exists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace host
