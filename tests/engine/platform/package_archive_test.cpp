/*
 * Checks that file look-ups through the FileUtils singleton give the same results when the package
 * root is a zip archive instead of a folder. The fixture writes a small archive into a sandbox,
 * makes it the package root and sets "iphone" as the resource directory, so the tests start from
 * those shared settings. Reads go through small lambdas into text(), which turns a buffer and its
 * size into one comparable string. The tests cover path resolution, direct reads from a named
 * archive, and a root file that is not an archive.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "frw/file/manager.h"
#include "support/FileSandbox.h"

namespace {

using engine::FileUtils;

// Writes a zip archive of the given entries with libzip.
void writeZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // This gives the archive a real directory entry, so the later read of "iphone" meets a
    // directory and not just an unknown name.
    zip_dir_add(archive, "iphone", ZIP_FL_ENC_UTF_8);
    for (const auto& [name, contents] : entries) {
        // With 0 as the last argument libzip neither copies nor frees the bytes, and it reads them
        // only in zip_close. The strings in entries must therefore stay alive and unchanged until
        // the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// What a read returned: its bytes, or "<missing>" (with the size cleared).
template <typename Read>
std::string text(Read read) {
    // Starts at a value no reader would leave by chance, so a failed read that forgets to set the
    // size to 0 shows up as its own text.
    unsigned long size = 99;
    unsigned char* data = read(&size);
    if (!data) return size == 0 ? "<missing>" : "<missing, size not cleared>";
    std::string out(reinterpret_cast<char*>(data), size);
    // The reader hands over a new[] buffer that the caller owns, so it is freed here once its
    // bytes are copied.
    delete[] data;
    return out;
}

// The package as one archive: the same look-ups as a folder, through libzip.
class PackageArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _zip = _sandbox.package() + "fizzlecrate.zip";
        writeZip(_zip, {{"iphone/both.txt", "device"},
                        {"both.txt", "root"},
                        {"rootonly.txt", "root only"},
                        {"iphone/common/texts.xml", "<texts/>"},
                        {"empty.txt", ""}});
        files()->setPackageRoot(_zip);
        files()->setResourceDirectory("iphone");
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    static std::string read(const std::string& path) {
        return text([&](unsigned long* size) { return files()->getFileData(path.c_str(), "rb", size); });
    }
    static std::string fromZip(const std::string& archive, const char* name) {
        return text([&](unsigned long* size) { return files()->getFileDataFromZip(archive.c_str(), name, size); });
    }

    testsupport::FileSandbox _sandbox;
    std::string _zip;
};

TEST_F(PackageArchiveTest, ResolvesAndReadsEntriesAsAFolderWould) {
    // The root is reported with a slash added, even though it names a file, so that entry names
    // can be appended to it directly.
    EXPECT_EQ(files()->getPackageRoot(), _zip + "/");
    struct Case {
        const char* path;
        const char* contents;
    };
    // "both.txt" is stored twice and the copy under "iphone/" wins, with or without a leading
    // slash, while "rootonly.txt" falls back to the archive's root. A directory and an entry of
    // zero bytes both read as missing.
    const Case cases[] = {
        {"both.txt", "device"},           {"/both.txt", "device"}, {"rootonly.txt", "root only"},
        {"missing.txt", "<missing>"},     {"iphone", "<missing>"}, {"empty.txt", "<missing>"},
        {"common/texts.xml", "<texts/>"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.path), c.contents) << c.path;
    const std::string resolved = files()->fullPathFromRelativePath("both.txt");
    EXPECT_EQ(resolved, _zip + "/iphone/both.txt");
    // Resolving a full path again must leave it alone, or "iphone/" would be put in twice.
    EXPECT_EQ(files()->fullPathFromRelativePath(resolved), resolved);
    EXPECT_EQ(read(resolved), "device");

    // The framework's reader takes the package from the archive and the writable files from the disk.
    frw::file::StreamFile* stream = _sandbox.manager()->open("common/texts.xml", "rt", nullptr, 0);
    ASSERT_NE(stream, nullptr);
    // The buffer is compared as a C string, so this also needs a zero byte after the contents.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream->buffer())), "<texts/>");
    frw::file::manager::close(stream);
    testsupport::writeFile(_sandbox.writable() + "finish", "1");
    stream = _sandbox.manager()->open("finish", "rb", nullptr, 0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->length(), 1);
    frw::file::manager::close(stream);
}

TEST_F(PackageArchiveTest, ReadsEntriesOfThePackageOrOfAnyOtherArchive) {
    EXPECT_EQ(text([&](unsigned long* size) {
                  return _sandbox.manager()->getFileDataFromZip(_zip.c_str(), "rootonly.txt", size);
              }),
              "root only");
    // Here the name counts from the archive's root and a leading slash is ignored; the resource
    // directory is spelled out.
    EXPECT_EQ(fromZip(_zip, "/iphone/both.txt"), "device");
    EXPECT_EQ(fromZip(_zip, "nothing.txt"), "<missing>");

    const std::string other = _sandbox.package() + "other.zip";
    writeZip(other, {{"a/b.txt", "other"}});
    EXPECT_EQ(fromZip(other, "a/b.txt"), "other");
    EXPECT_EQ(fromZip(other + ".missing", "a/b.txt"), "<missing>");
    EXPECT_EQ(text([](unsigned long* size) { return files()->getFileDataFromZip(nullptr, "a/b.txt", size); }),
              "<missing>");
}

TEST_F(PackageArchiveTest, AFileThatIsNoArchiveIsNamedAndHoldsNothing) {
    const std::string bogus = _sandbox.package() + "broken.zip";
    testsupport::writeFile(bogus, "this is not a zip archive");
    ::testing::internal::CaptureStderr();
    // The archive is tried as soon as the root is set, so the capture of stderr encloses just this
    // call.
    files()->setPackageRoot(bogus);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot read " + bogus + " as a zip archive: "), std::string::npos) << log;
    EXPECT_EQ(read("both.txt"), "<missing>");
}

}  // namespace
