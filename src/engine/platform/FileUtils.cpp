/*
 * Turns the game's file names into full paths and reads files whole, either from the disk or from
 * a zip archive standing in for the package folder. The package root is set first; look-ups then
 * build a candidate path under it and ask the archive, when one is open, or the disk whether it
 * exists. Reading resolves the name the same way, then takes the bytes from whichever source owns
 * the path. Disk reads go through one opener that accepts regular files only. The shared instance
 * keeps the root, the open archive, the resource folder and the writable folder.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/Application.h"
#include "engine/platform/PackageArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// The folder as an absolute path ending with "/": a relative one is taken from
// the working directory now, once, so that a later change of directory or a
// second look-up of an already resolved path cannot move it.
std::string absoluteFolder(const std::string& dir) {
    // An empty folder stays empty, because callers test for that to mean "not set".
    if (dir.empty()) return dir;
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(dir, failed);
    if (failed) return withTrailingSlash(dir);
    return withTrailingSlash(absolute.lexically_normal().string());
}

// An empty prefix matches nothing, so an unset package root does not make every path look as if it
// were inside the package.
bool startsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// mkdir -p; failures show up later as unreadable or unwritable files.
void makeDirectories(const std::string& dir) {
    // Starts at 1 so that a leading "/" is not created by itself. "/a/b/" makes "/a", then "/a/b",
    // then tries "/a/b/", which already exists and is accepted.
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            const std::string prefix = dir.substr(0, i);
            if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return;
        }
    }
}

std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withTrailingSlash(xdg) + "fizzlecrate/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withTrailingSlash(home) + ".local/share/fizzlecrate/";
    return "/tmp/fizzlecrate/";
}

// Reads up to `capacity` bytes; fewer only at the end of the file or on an error.
long readUpTo(int fd, unsigned char* out, unsigned long capacity) {
    unsigned long done = 0;
    while (done < capacity) {
        const ssize_t got = ::read(fd, out + done, capacity - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of the file and a negative count an error; both keep what was read so
        // far.
        if (got <= 0) break;
        done += static_cast<unsigned long>(got);
    }
    return static_cast<long>(done);
}

}  // namespace

int openRegularFile(const std::string& path) {
    // O_NONBLOCK only so that opening a FIFO cannot wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    // The type is checked on the open descriptor, not the name, so it describes the very file that
    // will be read even if the name is replaced meanwhile.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        // Saved because printing and closing may overwrite errno before the caller sees it.
        const int reason = errno;
        std::fprintf(stderr, "files: %s cannot be examined (%s): not read\n", path.c_str(), std::strerror(reason));
        ::close(fd);
        errno = reason;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        if (!S_ISDIR(info.st_mode))
            std::fprintf(stderr, "files: %s is not a regular file (a FIFO or a device): not read\n", path.c_str());
        ::close(fd);
        // fstat succeeded here, so errno has to be set by hand for the caller.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

unsigned char* readFileFromDisk(const std::string& path, unsigned long* size, unsigned long maxSize) {
    if (size) *size = 0;
    const int fd = openRegularFile(path);
    if (fd < 0) return nullptr;
    struct stat info;
    std::unique_ptr<unsigned char[]> data;
    long length = 0;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        // Checked before allocating; a file of exactly maxSize bytes is still read.
        if (static_cast<unsigned long long>(info.st_size) > maxSize) {
            std::fprintf(stderr, "files: %s is %lld bytes, over the %lu a file may have: not read\n", path.c_str(),
                         static_cast<long long>(info.st_size), maxSize);
        } else {
            data.reset(new unsigned char[static_cast<size_t>(info.st_size)]);
            length = readUpTo(fd, data.get(), static_cast<unsigned long>(info.st_size));
        }
    }
    ::close(fd);
    if (length <= 0) return nullptr;
    // The count actually read, which is below st_size if the file shrank meanwhile; array bytes
    // past it are uninitialised.
    if (size) *size = static_cast<unsigned long>(length);
    return data.release();
}

long readFileStart(const std::string& path, unsigned char* out, unsigned long capacity) {
    const int fd = openRegularFile(path);
    if (fd < 0) return -1;
    const long got = readUpTo(fd, out, capacity);
    ::close(fd);
    return got;
}

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() = default;

FileUtils::~FileUtils() = default;

void FileUtils::setPackageRoot(const std::string& dir) {
    _packageRoot = absoluteFolder(dir);
    // Drops the state of the previous package first, so that switching from an archive to a folder
    // sends look-ups back to the disk.
    _archive.reset();
    _unreadableArchive = false;
    // The slash has to go because stat fails on a regular file named with one: "/data/game.zip/"
    // is tested as "/data/game.zip". The empty case is kept apart since size() - 1 would wrap.
    const std::string path = _packageRoot.empty() ? _packageRoot : _packageRoot.substr(0, _packageRoot.size() - 1);
    if (!isRegularFile(path)) return;
    std::string reason;
    _archive = PackageArchive::open(path, reason);
    _unreadableArchive = !_archive;
    if (!_archive) std::fprintf(stderr, "package: cannot read %s as a zip archive: %s\n", path.c_str(), reason.c_str());
}

const char* FileUtils::archiveEntry(const std::string& path) const {
    if (!_archive || !startsWith(path, _packageRoot)) return nullptr;
    // Points into the caller's string, so it is valid only while that string lives unchanged. With
    // the root "/data/game.zip/", "/data/game.zip/img/a.png" gives "img/a.png".
    return path.c_str() + _packageRoot.size();
}

bool FileUtils::isFile(const std::string& path) const {
    if (const char* entry = archiveEntry(path)) return _archive->contains(entry);
    return isRegularFile(path);
}

void FileUtils::setResourceDirectory(const std::string& dir) {
    _resourceDirectory = dir;
    while (!_resourceDirectory.empty() && _resourceDirectory.back() == '/') _resourceDirectory.pop_back();
}

bool FileUtils::isResolved(const std::string& path) const {
    // Uses writableFolder, not getWritablePath, so that a look-up creates no folders.
    return !path.empty() && path[0] == '/' && (startsWith(path, _packageRoot) || startsWith(path, writableFolder()));
}

std::string FileUtils::fullPathFromRelativePath(const std::string& path) const {
    if (isResolved(path)) return path;
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    const std::string relative = path.substr(start);

    // With root "/pkg/" and resource directory "ipad", "/a.png" is tried as "/pkg/ipad/a.png",
    // then as "/pkg/a.png".
    if (!_resourceDirectory.empty()) {
        const std::string candidate = _packageRoot + _resourceDirectory + "/" + relative;
        if (isFile(candidate)) return candidate;
    }
    const std::string atRoot = _packageRoot + relative;
    if (isFile(atRoot)) return atRoot;
    if (start > 0 && isRegularFile(path)) return path;
    return _resourceDirectory.empty() ? atRoot : _packageRoot + _resourceDirectory + "/" + relative;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const {
    const size_t slash = relativeFile.find_last_of('/');
    if (slash == std::string::npos) return filename;
    return relativeFile.substr(0, slash + 1) + filename;
}

unsigned char* FileUtils::getFileData(const char* path, const char* mode, unsigned long* size) const {
    if (size) *size = 0;
    if (!path || !mode) return nullptr;

    // Package files first, as for every other look-up; a path that only exists
    // relative to the working directory is not the package's file.
    const std::string resolved = fullPathFromRelativePath(path);
    // A path inside the archive is answered by the archive alone; a failed read there does not
    // fall back to the disk.
    if (const char* entry = archiveEntry(resolved)) {
        unsigned char* data = _archive->read(entry, size);
        if (!data && _popupNotify)
            Application::getInstance()->messageBox(("Get data from file(" + std::string(path) + ") failed!").c_str(),
                                                   "Notification");
        return data;
    }
    unsigned char* data = readFileFromDisk(resolved, size);
    if (!data && _popupNotify)
        Application::getInstance()->messageBox(("Get data from file(" + std::string(path) + ") failed!").c_str(),
                                               "Notification");
    return data;
}

unsigned char* FileUtils::getFileDataFromZip(const char* archive, const char* name, unsigned long* size) const {
    if (size) *size = 0;
    if (!archive || !name) return nullptr;
    const std::string entry = name[0] == '/' ? name + 1 : name;
    // Both sides are made absolute the same way, so another spelling of the package's path still
    // reuses the open archive. Any other archive is opened for this one call.
    if (_archive && absoluteFolder(archive) == _packageRoot) return _archive->read(entry, size);
    std::string reason;
    const std::unique_ptr<PackageArchive> other = PackageArchive::open(archive, reason);
    return other ? other->read(entry, size) : nullptr;
}

void FileUtils::setWritablePath(const std::string& dir) { _writablePath = absoluteFolder(dir); }

std::string FileUtils::writableFolder() const { return _writablePath.empty() ? defaultWritablePath() : _writablePath; }

std::string FileUtils::getWritablePath() const {
    const std::string dir = writableFolder();
    makeDirectories(dir);
    return dir;
}

}  // namespace engine
