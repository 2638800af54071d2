/*
 * Gives tests their fixed folders, set by macros at compile time, along with fresh temporary
 * directories and whole-file reading and writing.
 */
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

namespace testsupport {

std::string sourceDir() { return FIZZLE_TEST_SOURCE_DIR; }

std::string packageDir() { return FIZZLE_TEST_PACKAGE_DIR; }

std::string makeTempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X characters in place,
    // so the pattern afterwards holds the real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern + "/";
}

void writeFile(const std::string& path, const std::string& contents) {
    // Starting at 1 skips a leading "/". For "/a/b/c" this makes "/a", then "/a/b"; mkdir failing
    // on an existing folder is ignored, and a folder that is really absent shows up when fopen
    // fails.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
}

std::string readFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot read " + path);
    std::string contents;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) contents.append(buffer, n);
    std::fclose(f);
    return contents;
}

} // namespace testsupport
