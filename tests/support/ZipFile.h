#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

namespace testsupport {

// Writes a zip archive of the given entries (name to bytes) with libzip, with
// an "iphone/" folder entry as the package's archive has.
inline void writeZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    zip_dir_add(archive, "iphone", ZIP_FL_ENC_UTF_8);
    for (const auto& [name, contents] : entries) {
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace testsupport
