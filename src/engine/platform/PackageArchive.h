#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct zip;

namespace engine {

// A zip archive of the application package, read through libzip: the way a
// phone reads the package out of its application archive. Entry names are
// the package's relative paths ("iphone/common/texts.xml"). Engine thread only.
class PackageArchive {
public:
    // Most entries an archive may list; the package has a few hundred. A
    // directory of millions would cost libzip hundreds of megabytes to read.
    static constexpr int64_t kMaxEntries = 16384;

    // Opens the archive at `path`; null with a reason for people when it
    // cannot be read as a zip or lists more than kMaxEntries entries.
    static std::unique_ptr<PackageArchive> open(const std::string& path, std::string& reason);
    ~PackageArchive();
    PackageArchive(const PackageArchive&) = delete;
    PackageArchive& operator=(const PackageArchive&) = delete;

    // Whether the archive holds a file (not a folder) of that name.
    bool contains(const std::string& name) const { return _files.count(name) != 0; }
    // The whole entry as a new array (free it with delete[]) with its size
    // stored, or null with size 0 when it is missing, empty, unreadable or
    // larger than kMaxFileSize (said on stderr).
    unsigned char* read(const std::string& name, unsigned long* size) const;

private:
    explicit PackageArchive(zip* archive);

    zip* _archive;
    // Entry index by name, folders left out.
    std::unordered_map<std::string, uint64_t> _files;
};

}  // namespace engine
