/*
 * Checks that writeAtomically either replaces a file completely or leaves the old content in
 * place. The new content goes to a temporary beside the target, named with .new added, which then
 * takes the target's name. The tests put obstacles at the target, at the temporary's name, in the
 * folder's permissions and in the process's file size limit, and look at both names afterwards.
 */
#include "frw/file/AtomicFile.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using testsupport::FileSandbox;
using testsupport::writeFile;

class AtomicFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return sandbox.writable() + name; }

    FileSandbox sandbox;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporary) {
    writeFile(path("map"), "old");
    writeFile(path("map.new"), "left by a crash");
    EXPECT_TRUE(frw::file::writeAtomically(path("map"), "new", 3));
    EXPECT_EQ(FileSandbox::contents(path("map")), "new");
    EXPECT_FALSE(fs::exists(path("map.new")));
}

TEST_F(AtomicFileTest, AFailureKeepsTheOldFileAndRemovesTheTemporary) {
    struct Case {
        const char* what;
        // Runs after the target has been written with its old content, and puts the obstacle in
        // place.
        void (*prepare)(const std::string& target);
    };
    const Case cases[] = {
        {"target is a folder", [](const std::string& t) { fs::remove(t), fs::create_directory(t); }},
        {"temporary cannot be created", [](const std::string& t) { fs::create_directory(t + ".new"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string target = path("file" + std::to_string(n++));
        writeFile(target, "old");
        c.prepare(target);
        // Noted before the call, so that the check afterwards compares with the state the obstacle
        // created.
        const bool wasFolder = fs::is_directory(target);
        EXPECT_FALSE(frw::file::writeAtomically(target, "new", 3)) << c.what;
        if (wasFolder) {
            EXPECT_TRUE(fs::is_directory(target)) << c.what;
        } else {
            EXPECT_EQ(FileSandbox::contents(target), "old") << c.what;
        }
        // Our own temporary is gone; a folder in its place is not ours to remove.
        const fs::file_status left = fs::symlink_status(target + ".new");
        // symlink_status looks at the name itself, so a dangling link left there would count as
        // existing too.
        EXPECT_TRUE(!fs::exists(left) || fs::is_directory(left)) << c.what;
    }
}

// A write the system cuts short (a full disk, a quota, a size limit) fails
// with its reason and leaves the old file and no temporary.
TEST_F(AtomicFileTest, AShortWriteFailsWithItsReason) {
    writeFile(path("map"), "old");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit tiny = saved;
    // One byte of the three fits, so the write is cut short instead of failing at once. Just the
    // soft limit is lowered, which lets the process raise it again without privileges.
    tiny.rlim_cur = 1;
    // By default SIGXFSZ ends the process; with the signal ignored, the write returns EFBIG
    // instead.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    errno = 0;
    const bool written = frw::file::writeAtomically(path("map"), "new", 3);
    // Saved at once, because the calls that restore the limit and the signal handler may change
    // errno.
    const int reason = errno;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, EFBIG);
    EXPECT_EQ(FileSandbox::contents(path("map")), "old");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("map.new"))));
}

// Whatever is planted at the temporary's name is taken away, not written
// through: a symlink to a file outside leaves that file as it was.
TEST_F(AtomicFileTest, ALinkAtTheTemporaryNameIsNeverFollowed) {
    const std::string victim = sandbox.package() + "victim";
    writeFile(victim, "precious");
    // The first link points to an existing file, which following it would overwrite; the second
    // points to nothing, and following it would create that file.
    for (const char* planted : {"victim", "nowhere"}) {
        const std::string link = path("map.new");
        fs::remove(link);
        fs::create_symlink(sandbox.package() + planted, link);
        EXPECT_TRUE(frw::file::writeAtomically(path("map"), "new", 3)) << planted;
        EXPECT_EQ(FileSandbox::contents(path("map")), "new") << planted;
        // Renaming the planted link instead of a fresh file would leave the target itself as a
        // link.
        EXPECT_FALSE(fs::is_symlink(path("map"))) << planted;
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << planted;
    }
    EXPECT_EQ(FileSandbox::contents(victim), "precious");
    EXPECT_FALSE(fs::exists(sandbox.package() + "nowhere"));
}

TEST_F(AtomicFileTest, AnUnwritableFolderKeepsTheOldFile) {
    writeFile(path("map"), "old");
    ::chmod(sandbox.writable().c_str(), 0555);
    // A user such as root may write in spite of the mode, and the write would then succeed. The
    // mode is put back before the skip so that the sandbox can be cleaned up.
    if (::access(sandbox.writable().c_str(), W_OK) == 0) {
        ::chmod(sandbox.writable().c_str(), 0755);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    EXPECT_FALSE(frw::file::writeAtomically(path("map"), "new", 3));
    ::chmod(sandbox.writable().c_str(), 0755);
    EXPECT_EQ(FileSandbox::contents(path("map")), "old");
}

}  // namespace
