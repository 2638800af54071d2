/*
 * Checks how FileUtils finds a path in a package folder, reads it whole, and refuses what must not
 * be read. The fixture builds a small package on disk and points the shared FileUtils instance at
 * it, so the settings it replaces are put back after each test. Reads go through one helper that
 * returns the contents, or a marker text for a failed read, so that paths can be compared with
 * expected contents in a table.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "support/TestPaths.h"

namespace {

using engine::FileUtils;

// A package with a resource directory "iphone"; restores the engine's folders afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = files()->getPackageRoot();
        _oldResources = files()->getResourceDirectory();
        _oldWritable = files()->getWritablePath();
        _oldPopup = files()->isPopupNotify();
        files()->setPopupNotify(false);
        _package = testsupport::makeTempDir("fizzle-files-");
        // both.txt lies in both folders with different contents, so the text read back tells which
        // folder was used.
        testsupport::writeFile(_package + "iphone/both.txt", "device");
        testsupport::writeFile(_package + "both.txt", "root");
        testsupport::writeFile(_package + "rootonly.txt", "root only");
        // The root is handed over without its final slash; getPackageRoot is expected to return it
        // with one.
        files()->setPackageRoot(_package.substr(0, _package.size() - 1));
        files()->setResourceDirectory("iphone/");
    }
    void TearDown() override {
        files()->setPackageRoot(_oldRoot);
        files()->setResourceDirectory(_oldResources);
        files()->setWritablePath(_oldWritable);
        files()->setPopupNotify(_oldPopup);
        std::error_code ignored;
        std::filesystem::remove_all(_package, ignored);
    }

    static FileUtils* files() { return FileUtils::getInstance(); }
    static std::string read(const std::string& path) {
        // No test file is 99 bytes long, so a failed read that leaves the size untouched gives a
        // different marker.
        unsigned long size = 99;
        unsigned char* data = files()->getFileData(path.c_str(), "rb", &size);
        if (!data) return size == 0 ? "<missing>" : "<missing, size not cleared>";
        std::string text(reinterpret_cast<char*>(data), size);
        delete[] data;
        return text;
    }

    std::string _package, _oldRoot, _oldResources, _oldWritable;
    bool _oldPopup = true;
};

TEST_F(FileUtilsTest, ResolvesTheResourceDirectoryBeforeTheRootAndIgnoresALeadingSlash) {
    EXPECT_EQ(files()->getPackageRoot(), _package);
    struct Case {
        const char* path;
        const char* contents;
    };
    const Case cases[] = {
        {"both.txt", "device"},          {"/both.txt", "device"},      {"rootonly.txt", "root only"},
        {"//rootonly.txt", "root only"}, {"missing.txt", "<missing>"}, {"iphone", "<missing>"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.path), c.contents) << c.path;

    EXPECT_EQ(files()->fullPathFromRelativePath("both.txt"), _package + "iphone/both.txt");
    // Neither folder holds missing.txt, yet a path still comes back: the one in the resource
    // directory.
    EXPECT_EQ(files()->fullPathFromRelativePath("missing.txt"), _package + "iphone/missing.txt");
    files()->setResourceDirectory("");
    EXPECT_EQ(read("both.txt"), "root");
}

TEST_F(FileUtilsTest, AnAbsolutePathOutsideThePackageIsReadAsItIs) {
    const std::string outside = testsupport::makeTempDir("fizzle-outside-");
    testsupport::writeFile(outside + "save.dat", "saved");
    EXPECT_EQ(files()->fullPathFromRelativePath(outside + "save.dat"), outside + "save.dat");
    EXPECT_EQ(read(outside + "save.dat"), "saved");
    std::filesystem::remove_all(outside);
}

TEST_F(FileUtilsTest, AFileOfTheWorkingDirectoryIsNotTakenForAPackageFile) {
    const std::string work = testsupport::makeTempDir("fizzle-cwd-");
    testsupport::writeFile(work + "cwdonly.txt", "not in the package");
    const std::string previous = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(work.c_str()), 0);
    // The working directory belongs to the whole process, so the result is kept and judged only
    // after the old directory is back.
    const std::string got = read("cwdonly.txt");
    ASSERT_EQ(::chdir(previous.c_str()), 0);
    EXPECT_EQ(got, "<missing>");
    std::filesystem::remove_all(work);
}

TEST_F(FileUtilsTest, RelativeFilesZipReadsAndTheWritableDirectory) {
    // Only the folder part of the second path is kept, "fonts/" or nothing; the package root is
    // not put in front.
    EXPECT_EQ(files()->fullPathFromRelativeFile("page.png", "fonts/Texts.fnt"), "fonts/page.png");
    EXPECT_EQ(files()->fullPathFromRelativeFile("page.png", "Texts.fnt"), "page.png");

    unsigned long size = 7;
    EXPECT_EQ(files()->getFileDataFromZip("package.zip", "both.txt", &size), nullptr);
    EXPECT_EQ(size, 0u);

    // Neither data nor nested exists yet, so both must have been created by the time is_directory
    // looks.
    const std::string writable = _package + "data/nested";
    files()->setWritablePath(writable);
    EXPECT_EQ(files()->getWritablePath(), writable + "/");
    EXPECT_TRUE(std::filesystem::is_directory(writable));
}

}  // namespace

namespace {

// Only a regular file of the disk within the size limit is read: a FIFO
// (which would wait for a writer), a device that never ends, a folder and a
// huge sparse file are refused at once, without allocating their size.
TEST_F(FileUtilsTest, OnlyRegularFilesWithinTheLimitAreReadAndNothingBlocks) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here: a wrong
    // open would hang the test, not fail it.
    const std::string fifo = _package + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string sparse = _package + "sparse";
    testsupport::writeFile(sparse, "x");
    // 64ull << 30 is 68719476736 bytes, 1024 times the limit of 67108864, but the file takes
    // almost no disk space because only its first byte was written.
    std::filesystem::resize_file(sparse, 64ull << 30);
    const std::string cases[] = {fifo, "/dev/zero", "/dev/null", _package + "iphone", sparse};
    for (const std::string& path : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(path), "<missing>") << path;
        unsigned char start[8];
        // The size limit does not apply to reading a start: the sparse file yields its first 8
        // bytes, while whatever is not a regular file gives -1.
        EXPECT_EQ(engine::readFileStart(path, start, sizeof(start)), path == sparse ? 8 : -1) << path;
        const std::string said = testing::internal::GetCapturedStderr();
        if (path == sparse) {
            EXPECT_NE(said.find("over the 67108864 a file may have"), std::string::npos) << said;
        }
    }
    EXPECT_EQ(read(_package + "rootonly.txt"), "root only");
}

}  // namespace
