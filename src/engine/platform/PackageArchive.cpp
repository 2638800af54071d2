/*
 * Reads files out of a zip archive through libzip. Opening builds an index from entry name to
 * entry number once, and later look-ups and reads use that index instead of searching the archive.
 * The object owns the libzip handle from construction until its destructor.
 */
#include "engine/platform/PackageArchive.h"

#include <zip.h>

#include <memory>

namespace engine {

std::unique_ptr<PackageArchive> PackageArchive::open(const std::string& path, std::string& reason) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        // zip_open reports only a number, so a temporary error object is needed to get its text;
        // the text is copied before that object is released.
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
    // The size must be known, above zero and within the limit before memory is reserved for it.
    if (zip_stat_index(_archive, entry->second, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || info.size == 0 ||
        info.size > 0x7ffffffeULL)
        return nullptr;
    zip_file_t* file = zip_fopen_index(_archive, entry->second, 0);
    if (!file) return nullptr;
    std::unique_ptr<unsigned char[]> data(new unsigned char[info.size]);
    const zip_int64_t got = zip_fread(file, data.get(), info.size);
    zip_fclose(file);
    // A partly read entry counts as unreadable, and the array is freed on return.
    if (got != static_cast<zip_int64_t>(info.size)) return nullptr;
    if (size) *size = static_cast<unsigned long>(info.size);
    return data.release();
}

}  // namespace engine
