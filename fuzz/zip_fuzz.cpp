// Feeds any bytes to the package archive reader as a zip file: its end
// record, a directory that may lie about its entries' count and sizes, and
// every entry read. Whatever it claims, it must refuse or read within the
// file size limit, never allocating what a bomb's directory promises.

#include "engine/platform/FileUtils.h"
#include "engine/platform/PackageArchive.h"

#include <zip.h>

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const std::string& archivePath() {
    static const std::string path = [] {
        char dir[] = "/tmp/fizzle-zip-fuzz-XXXXXX";
        const char* made = mkdtemp(dir);
        return std::string(made ? made : "/tmp") + "/package.zip";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    std::FILE* file = std::fopen(archivePath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    std::string reason;
    const std::unique_ptr<engine::PackageArchive> archive = engine::PackageArchive::open(archivePath(), reason);
    if (!archive) return 0;
    // The entries by index, through libzip's own view of the directory.
    int error = 0;
    zip_t* listing = zip_open(archivePath().c_str(), ZIP_RDONLY, &error);
    if (!listing) return 0;
    const zip_int64_t entries = zip_get_num_entries(listing, 0);
    if (entries > engine::PackageArchive::kMaxEntries) __builtin_trap();
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(listing, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        unsigned long read = 0;
        unsigned char* bytes = archive->read(name, &read);
        if (read > engine::kMaxFileSize || (!bytes && read != 0)) __builtin_trap();
        delete[] bytes;
    }
    zip_discard(listing);
    return 0;
}
