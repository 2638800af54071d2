#include "frw/file/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace frw {
namespace file {

namespace {

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: with 100 requested and 60 taken, the loop goes on
        // with the last 40.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here cannot tear the file, so it is ignored.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeAtomically(const std::string& path, const void* data, std::size_t size) {
    if (path.empty() || (size > 0 && !data)) {
        errno = EINVAL;
        return false;
    }
    const std::string temporary = path + ".new";

    // A leftover from an interrupted save, or anything planted under that
    // name, is removed rather than written through: unlink takes a symlink
    // itself away, never its target, and the new file is made only where
    // nothing is (O_EXCL), never by following a link (O_NOFOLLOW).
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        errno = failure;
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace file
}  // namespace frw
