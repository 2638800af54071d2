/*
 * Places marker names under the writable directory and tests or makes the files there.
 */
#include "game/MarkerFile.h"

#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace marker {
namespace {

std::string pathOf(const char* name) {
    std::string path = engine::FileUtils::getInstance()->getWritablePath();
    std::string file = name ? name : "";
    // Drops one of two meeting slashes: "dir/" and "/intro" give "dir/intro". When neither side
    // has one, none is added.
    if (!path.empty() && path.back() == '/' && !file.empty() && file.front() == '/') file.erase(0, 1);
    return path + file;
}

}  // namespace

bool exists(const char* name) {
    const int fd = engine::openRegularFile(pathOf(name));
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool create(const char* name) {
    std::FILE* file = std::fopen(pathOf(name).c_str(), "wb");
    if (!file) return false;
    return std::fclose(file) == 0;
}

}  // namespace marker
