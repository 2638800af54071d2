/*
 * Checks how the file manager finds, reads and writes files, using real files in a sandbox with a
 * package and a writable folder. Tests lay files out on disk, go through the manager, then compare
 * the text read back or the disk itself. Reading and writing share one stream type: open returns
 * it, the caller uses it, and close ends its life and, for a write, puts the data on disk. The
 * last test covers records, which have a stricter way in than open.
 */
#include "frw/file/manager.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using frw::file::StreamFile;
using testsupport::FileSandbox;
using testsupport::writeFile;

class FileManagerTest : public ::testing::Test {
protected:
    // The content of `name` as the manager reads it, or "<null>".
    std::string read(const char* name) {
        // Null covers both a missing and an empty file. The text is copied out first because the
        // stream must not be used after close.
        StreamFile* s = sandbox.manager()->open(name, "rb", nullptr, 0x4000);
        if (!s) return "<null>";
        const std::string text(reinterpret_cast<const char*>(s->buffer()), static_cast<size_t>(s->length()));
        sandbox.manager()->close(s);
        return text;
    }
    void write(const char* name, const std::string& text, int capacity = 0x4000) {
        StreamFile* s = sandbox.manager()->open(name, "wb", nullptr, capacity);
        s->write_buffer(text.data(), static_cast<int>(text.size()));
        sandbox.manager()->close(s);
    }

    FileSandbox sandbox;
};

TEST_F(FileManagerTest, ReadsThePackageBeforeTheWritableDirectory) {
    struct Case {
        const char* where;
        const char* package;         // content placed in the package, null for none
        const char* resourceFolder;  // in the package's "ipad" folder
        const char* writable;        // in the writable directory
        const char* fallback;        // in the package under "Resources/ipad/"
        const char* expected;
    };
    // Together the rows fix the search order: package/ipad/, package/, the writable directory,
    // package/Resources/ipad/. Where two places hold text, the texts differ, so the result names
    // the winner.
    const Case cases[] = {
        {"package and writable", "package", nullptr, "writable", nullptr, "package"},
        {"resource folder first", "package", "ipad", nullptr, nullptr, "ipad"},
        {"writable only", nullptr, nullptr, "writable", nullptr, "writable"},
        {"writable before Resources/", nullptr, nullptr, "writable", "resources", "writable"},
        {"Resources/ last", nullptr, nullptr, nullptr, "resources", "resources"},
        {"nowhere", nullptr, nullptr, nullptr, nullptr, "<null>"},
        {"empty everywhere", "", nullptr, "", nullptr, "<null>"},
    };
    sandbox.manager()->setResourceDirectory("ipad");
    int n = 0;
    for (const Case& c : cases) {
        // A new name per row, file0.txt to file6.txt, keeps an earlier row's files from answering
        // for a later one.
        const std::string name = "file" + std::to_string(n++) + ".txt";
        // The checks are on the pointer: null creates no file, while "" creates an empty one,
        // which the last row needs.
        if (c.package) writeFile(sandbox.package() + name, c.package);
        if (c.resourceFolder) writeFile(sandbox.package() + "ipad/" + name, c.resourceFolder);
        if (c.writable) writeFile(sandbox.writable() + name, c.writable);
        if (c.fallback) writeFile(sandbox.package() + "Resources/ipad/" + name, c.fallback);
        EXPECT_EQ(read(name.c_str()), c.expected) << c.where;
    }
}

TEST_F(FileManagerTest, AWriteStreamReachesTheDiskOnlyAtClose) {
    StreamFile* s = sandbox.manager()->open("finish", "wb", nullptr, 0x4000);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->path(), sandbox.writable() + "finish");
    s->write_byte(1);
    // The stream already reports its final path, but nothing exists there yet. This must be
    // checked before close ends the stream.
    EXPECT_FALSE(std::filesystem::exists(s->path()));
    sandbox.manager()->close(s);
    EXPECT_EQ(FileSandbox::contents(sandbox.writable() + "finish"), std::string(1, '\1'));
}

TEST_F(FileManagerTest, AWriteStreamClosedWithoutWritesMakesAnEmptyFile) {
    sandbox.manager()->close(sandbox.manager()->open("reviewdone", "wb", nullptr, 0x4000));
    EXPECT_TRUE(std::filesystem::is_regular_file(sandbox.writable() + "reviewdone"));
    EXPECT_EQ(FileSandbox::contents(sandbox.writable() + "reviewdone"), "");
    EXPECT_EQ(read("reviewdone"), "<null>");  // and an empty file opens as null
}

TEST_F(FileManagerTest, ALeftoverTemporaryFileIsIgnoredAndReplaced) {
    // A write uses the ".new" name until its rename. This one stands for an interrupted write,
    // whose text must not pass for the record.
    writeFile(sandbox.writable() + "reviewcounter.new", "torn");
    EXPECT_EQ(read("reviewcounter"), "<null>");
    writeFile(sandbox.writable() + "reviewcounter", "old");
    EXPECT_EQ(read("reviewcounter"), "old");

    write("reviewcounter", "new");
    EXPECT_EQ(read("reviewcounter"), "new");
    EXPECT_FALSE(std::filesystem::exists(sandbox.writable() + "reviewcounter.new"));
}

TEST_F(FileManagerTest, AFailedWriteKeepsTheOldFileSilently) {
    // The target is a folder: the rename fails.
    std::filesystem::create_directory(sandbox.writable() + "leaderboardsafe");
    write("leaderboardsafe", "data");
    EXPECT_TRUE(std::filesystem::is_directory(sandbox.writable() + "leaderboardsafe"));
    EXPECT_FALSE(std::filesystem::exists(sandbox.writable() + "leaderboardsafe.new"));

    // More than the capacity: the record would be cut short, so nothing is written.
    writeFile(sandbox.writable() + "achievemetssafe", "old");
    // The text is 8 bytes and the capacity 4. The old record stays whole instead of becoming "too
    // ".
    write("achievemetssafe", "too long", 4);
    EXPECT_EQ(FileSandbox::contents(sandbox.writable() + "achievemetssafe"), "old");
}

// Runs the test's body in a working directory of its own and goes back afterwards.
class WorkingDirectory {
public:
    // The old directory is saved before the body changes it, so the destructor can restore it even
    // when a test leaves early.
    explicit WorkingDirectory(const std::string& dir) : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingDirectory() { std::filesystem::current_path(_previous); }

private:
    std::filesystem::path _previous;
};

// Both roots are given as relative paths while `base` is the working directory. They must be fixed
// to absolute paths there, since the second half runs in `elsewhere`, where "pkg" and "./data"
// would lead nowhere.
TEST_F(FileManagerTest, RelativeFoldersReadBackWhatWasWrittenFromAnyWorkingDirectory) {
    const std::string base = testsupport::makeTempDir("fizzle-relative-");
    const std::string elsewhere = testsupport::makeTempDir("fizzle-elsewhere-");
    writeFile(base + "pkg/iphone/texts.xml", "texts");
    {
        WorkingDirectory inBase(base);
        engine::FileUtils::getInstance()->setPackageRoot("pkg");
        engine::FileUtils::getInstance()->setWritablePath("./data");
        sandbox.manager()->setResourceDirectory("iphone");
        write("finish", "1");
        EXPECT_EQ(read("finish"), "1");
        EXPECT_EQ(read("texts.xml"), "texts");
    }
    // inBase has ended by now, so this object saves the original directory, not `base`.
    WorkingDirectory inElsewhere(elsewhere);
    EXPECT_EQ(sandbox.manager()->getWriteablePath(), base + "data/");
    write("reviewcounter", "2");
    EXPECT_EQ(FileSandbox::contents(base + "data/reviewcounter"), "2");
    EXPECT_EQ(read("finish"), "1");
    EXPECT_EQ(read("reviewcounter"), "2");
    EXPECT_EQ(read("texts.xml"), "texts");
    // A path the engine already resolved is read as it is, not resolved again.
    const std::string resolved = sandbox.manager()->fullPathFromRelativePath("texts.xml");
    EXPECT_EQ(resolved, base + "pkg/iphone/texts.xml");
    EXPECT_EQ(sandbox.manager()->fullPathFromRelativePath(resolved.c_str()), resolved);
    unsigned long size = 0;
    // The caller owns the returned array, hence the unique_ptr. The 5 bytes are "texts" without a
    // terminator.
    std::unique_ptr<unsigned char[]> bytes(sandbox.manager()->getFileData(resolved.c_str(), "rb", &size));
    EXPECT_EQ(size, 5u);
    std::filesystem::remove_all(base);
    std::filesystem::remove_all(elsewhere);
}

TEST_F(FileManagerTest, NullArgumentsAreRefused) {
    EXPECT_EQ(sandbox.manager()->open(nullptr, "rb", nullptr, 0x4000), nullptr);
    EXPECT_EQ(sandbox.manager()->open("x", nullptr, nullptr, 0x4000), nullptr);
    EXPECT_EQ(sandbox.manager()->openMemory(nullptr, 4), nullptr);
    EXPECT_EQ(sandbox.manager()->openMemory("x", 0), nullptr);
    sandbox.manager()->close(nullptr);
}

}  // namespace

namespace {

// The player's records come from the writable directory only: a file of the
// same name in the package never stands in for one, and a record that is
// not a regular file or is too large is not read.
TEST(FileManagerRecords, ReadOnlyFromTheWritableDirectoryAndWithinTheLimit) {
    testsupport::FileSandbox sandbox;
    frw::file::manager* files = sandbox.manager();
    // open would find this file, as the package comes first in its order; openRecord must not.
    testsupport::writeFile(sandbox.package() + "reviewcounter", "1");
    EXPECT_EQ(files->openRecord("reviewcounter"), nullptr) << "the package's file is no record";
    testsupport::writeFile(sandbox.writable() + "reviewcounter", "2");
    frw::file::StreamFile* record = files->openRecord("reviewcounter");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->buffer()), record->length()), "2");
    files->close(record);

    const std::string huge = sandbox.writable() + "huge";
    testsupport::writeFile(huge, "x");
    // One byte over the limit. resize_file grows the file without the test having to write the
    // data.
    std::filesystem::resize_file(huge, frw::file::manager::kMaxRecordSize + 1);
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
    // check the file type would hang here.
    ASSERT_EQ(::mkfifo((sandbox.writable() + "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(sandbox.writable() + "folder");
    for (const char* name : {"huge", "fifo", "folder", "missing"}) {
        // Keeps messages about the refusals out of the test output; their text is not checked.
        testing::internal::CaptureStderr();
        EXPECT_EQ(files->openRecord(name), nullptr) << name;
        testing::internal::GetCapturedStderr();
    }
}

}  // namespace
