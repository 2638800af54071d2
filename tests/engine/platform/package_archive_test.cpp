/*
 * Checks that a zip archive can stand in for the package folder, and that archives which are
 * broken or claim too much are refused. Each test starts with a small archive set as the package
 * root; the failure cases then write another file and make that the root instead. Reads through
 * FileUtils and through the framework's manager are turned into strings by one template, so they
 * share the same marker for a failed read. Messages are checked by capturing stderr around the
 * call that should print them.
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
#include "support/ZipFile.h"

namespace {

using engine::FileUtils;

// What a read returned: its bytes, or "<missing>" (with the size cleared).
template <typename Read>
std::string text(Read read) {
    unsigned long size = 99;
    // The reader hands over an array that the caller must delete[], so the bytes are copied into
    // the string first.
    unsigned char* data = read(&size);
    if (!data) return size == 0 ? "<missing>" : "<missing, size not cleared>";
    std::string out(reinterpret_cast<char*>(data), size);
    delete[] data;
    return out;
}

// The package as one archive: the same look-ups as a folder, through libzip.
class PackageArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _zip = _sandbox.package() + "fizzlecrate.zip";
        testsupport::writeZip(_zip, {{"iphone/both.txt", "device"},
                                     {"both.txt", "root"},
                                     {"rootonly.txt", "root only"},
                                     {"iphone/common/texts.xml", "<texts/>"},
                                     {"empty.txt", ""}});
        // The root is the path of the archive file itself; from here on it acts as a folder name
        // in front of the entries.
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
    EXPECT_EQ(files()->getPackageRoot(), _zip + "/");
    struct Case {
        const char* path;
        const char* contents;
    };
    // "iphone" is only the beginning of other entries' names, so it reads as missing. empty.txt
    // does exist, but an entry of no bytes also gives null and size 0.
    const Case cases[] = {
        {"both.txt", "device"},           {"/both.txt", "device"}, {"rootonly.txt", "root only"},
        {"missing.txt", "<missing>"},     {"iphone", "<missing>"}, {"empty.txt", "<missing>"},
        {"common/texts.xml", "<texts/>"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.path), c.contents) << c.path;
    const std::string resolved = files()->fullPathFromRelativePath("both.txt");
    EXPECT_EQ(resolved, _zip + "/iphone/both.txt");
    // Resolving a path that is already resolved must not add the root or the resource directory a
    // second time.
    EXPECT_EQ(files()->fullPathFromRelativePath(resolved), resolved);
    EXPECT_EQ(read(resolved), "device");

    // The framework's reader takes the package from the archive and the writable files from the disk.
    frw::file::StreamFile* stream = _sandbox.manager()->open("common/texts.xml", "rt", nullptr, 0);
    ASSERT_NE(stream, nullptr);
    // The string is built up to the first zero byte, so this also needs the buffer to end in one
    // after the 8 characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream->buffer())), "<texts/>");
    frw::file::manager::close(stream);
    // The archive has no entry called finish, so the single byte can only come from the disk.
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
    // Entry names are stored without a leading slash, yet one in the request does no harm.
    EXPECT_EQ(fromZip(_zip, "/iphone/both.txt"), "device");
    EXPECT_EQ(fromZip(_zip, "nothing.txt"), "<missing>");

    // This archive is read by its own path while _zip stays the package root.
    const std::string other = _sandbox.package() + "other.zip";
    testsupport::writeZip(other, {{"a/b.txt", "other"}});
    EXPECT_EQ(fromZip(other, "a/b.txt"), "other");
    EXPECT_EQ(fromZip(other + ".missing", "a/b.txt"), "<missing>");
    EXPECT_EQ(text([](unsigned long* size) { return files()->getFileDataFromZip(nullptr, "a/b.txt", size); }),
              "<missing>");
}

TEST_F(PackageArchiveTest, AFileThatIsNoArchiveIsNamedAndHoldsNothing) {
    const std::string bogus = _sandbox.package() + "broken.zip";
    testsupport::writeFile(bogus, "this is not a zip archive");
    ::testing::internal::CaptureStderr();
    files()->setPackageRoot(bogus);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot read " + bogus + " as a zip archive: "), std::string::npos) << log;
    // The archive from SetUp does hold both.txt, so a missing result shows that the failed root
    // replaced it and is not backed by the old one.
    EXPECT_EQ(read("both.txt"), "<missing>");
    EXPECT_FALSE(files()->isPackageReadable()) << "the game must not start blind";
}

// Little-endian bytes of a value.
std::string le(uint64_t value, int count) {
    // The lowest byte comes first and bytes beyond count are dropped: le(20000, 2) gives 20 4e in
    // hex. count may be 8 at most, as a shift by 64 bits is undefined.
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// An end record (and for zip64 its locator and record) declaring `entries`,
// with no directory behind it: the claim alone must be refused, before libzip
// reads a directory that size.
std::string lyingDirectory(uint64_t entries, bool zip64) {
    std::string bytes;
    if (zip64) {
        // The 44 is the record's size without its first 12 bytes, 56 in all. The locator after it
        // gives offset 0, because the record opens the file.
        bytes += le(0x06064b50, 4) + le(44, 8) + le(45, 2) + le(45, 2) + le(0, 4) + le(0, 4) + le(entries, 8) +
                 le(entries, 8) + le(0, 8) + le(0, 8);
        bytes += le(0x07064b50, 4) + le(0, 4) + le(0, 8) + le(1, 4);
        // In the 16-bit fields 0xffff sends the reader to the zip64 record; 1000000 itself would
        // be cut to 16960 there.
        entries = 0xffff;
    }
    return bytes + le(0x06054b50, 4) + le(0, 2) + le(0, 2) + le(entries, 2) + le(entries, 2) + le(0, 4) + le(0, 4) +
           le(0, 2);
}

TEST_F(PackageArchiveTest, ADirectoryOfTooManyEntriesIsRefusedUnread) {
    const struct {
        uint64_t entries;
        bool zip64;
    } cases[] = {{20000, false}, {1000000, true}};
    for (const auto& c : cases) {
        const std::string bogus = _sandbox.package() + "many.zip";
        // Both cases use the same path, so the second one passes only if the rewritten file is
        // read afresh.
        testsupport::writeFile(bogus, lyingDirectory(c.entries, c.zip64));
        ::testing::internal::CaptureStderr();
        files()->setPackageRoot(bogus);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("its directory lists " + std::to_string(c.entries) + " entries, over the 16384"),
                  std::string::npos)
            << log;
        EXPECT_FALSE(files()->isPackageReadable());
    }
    // A refusal must not stick: a good archive set afterwards is readable again.
    files()->setPackageRoot(_zip);
    EXPECT_TRUE(files()->isPackageReadable());
}

// An entry whose directory claims more than a file may have is refused
// before anything is allocated for it; the others read as before.
TEST_F(PackageArchiveTest, AnEntryClaimingMoreThanTheLimitIsNotRead) {
    const std::string bomb = _sandbox.package() + "bomb.zip";
    testsupport::writeZip(bomb, {{"iphone/bomb.txt", "abc"}, {"iphone/fine.txt", "fine"}});
    std::string bytes = testsupport::FileSandbox::contents(bomb);
    // The entry's name follows its 46-byte header in the central directory,
    // after the local header's copy; its uncompressed size, 3, becomes 3 GiB.
    const size_t local = bytes.find("iphone/bomb.txt");
    const size_t named = bytes.find("iphone/bomb.txt", local + 1);
    // Checked before the subtraction, since npos minus 46 would be a huge offset and substr would
    // throw.
    ASSERT_NE(named, std::string::npos);
    const size_t central = named - 46;
    // The signature proves that going back 46 bytes landed on the start of a central directory
    // header.
    ASSERT_EQ(bytes.substr(central, 4), le(0x02014b50, 4));
    // The size field lies 24 bytes into the header. 3ull << 30 is 3221225472, which still fits its
    // 4 bytes, and replacing 4 bytes by 4 keeps the archive's other offsets valid.
    bytes.replace(central + 24, 4, le(3ull << 30, 4));
    testsupport::writeFile(bomb, bytes);
    files()->setPackageRoot(bomb);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read("bomb.txt"), "<missing>");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the entry iphone/bomb.txt claims 3221225472 bytes, over the"), std::string::npos) << log;
    EXPECT_EQ(read("fine.txt"), "fine");
}

}  // namespace
