#include "engine/platform/PackageArchive.h"

#include "engine/platform/FileUtils.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {

uint64_t littleEndian(const unsigned char* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The number of entries the archive's central directory declares, read from
// its end record (and the zip64 one it points to) before libzip reads the
// whole directory into memory; -1 when no end record is found (libzip then
// says what is wrong).
int64_t declaredEntries(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file.get());
    // The end record is 22 bytes and a comment of at most 65535; the zip64 locator is 20 before it.
    const long tail = std::min<long>(size, 22 + 65535 + 20);
    std::vector<unsigned char> bytes(static_cast<size_t>(tail));
    if (tail < 22 || std::fseek(file.get(), size - tail, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return -1;
    for (long at = tail - 22; at >= 0; --at) {
        const unsigned char* record = bytes.data() + at;
        if (littleEndian(record, 4) != 0x06054b50) continue;
        const uint64_t entries = littleEndian(record + 10, 2);
        if (entries != 0xffff || at < 20 || littleEndian(record - 20, 4) != 0x07064b50)
            return static_cast<int64_t>(entries);
        // Zip64: the locator names the zip64 end record, whose entry count is at offset 32.
        const uint64_t offset = littleEndian(record - 20 + 8, 8);
        unsigned char zip64[40];
        if (offset > static_cast<uint64_t>(size) || std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
            std::fread(zip64, 1, sizeof(zip64), file.get()) != sizeof(zip64) || littleEndian(zip64, 4) != 0x06064b50)
            return -1;
        const uint64_t declared = littleEndian(zip64 + 32, 8);
        return declared > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(declared);
    }
    return -1;
}

}  // namespace

std::unique_ptr<PackageArchive> PackageArchive::open(const std::string& path, std::string& reason) {
    const int64_t entries = declaredEntries(path);
    if (entries > kMaxEntries) {
        reason = "its directory lists " + std::to_string(entries) + " entries, over the " +
                 std::to_string(kMaxEntries) + " a package may have";
        return nullptr;
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        return nullptr;
    }
    return std::unique_ptr<PackageArchive>(new PackageArchive(archive));
}

PackageArchive::PackageArchive(zip* archive) : _archive(archive) {
    const zip_int64_t entries = zip_get_num_entries(_archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name || !*name) continue;
        const std::string entry = name;
        // A trailing slash marks a folder. "./a.xml" is stored as "a.xml", and of two entries with
        // the same name the first is kept.
        if (entry.back() != '/')
            _files.emplace(entry.compare(0, 2, "./") == 0 ? entry.substr(2) : entry, static_cast<uint64_t>(i));
    }
}

// Discarding closes the archive without writing anything back to it.
PackageArchive::~PackageArchive() { zip_discard(_archive); }

unsigned char* PackageArchive::read(const std::string& name, unsigned long* size) const {
    if (size) *size = 0;
    const auto entry = _files.find(name);
    if (entry == _files.end()) return nullptr;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(_archive, entry->second, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || info.size == 0)
        return nullptr;
    // The size is what the directory claims: a bomb's claim is refused
    // before anything is allocated for it.
    if (info.size > kMaxFileSize) {
        std::fprintf(stderr, "package: the entry %s claims %llu bytes, over the %lu a file may have: not read\n",
                     name.c_str(), static_cast<unsigned long long>(info.size), kMaxFileSize);
        return nullptr;
    }
    zip_file_t* file = zip_fopen_index(_archive, entry->second, 0);
    if (!file) return nullptr;
    std::unique_ptr<unsigned char[]> data(new unsigned char[info.size]);
    const zip_int64_t got = zip_fread(file, data.get(), info.size);
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(info.size)) return nullptr;
    if (size) *size = static_cast<unsigned long>(info.size);
    return data.release();
}

}  // namespace engine
