#pragma once

#include <memory>
#include <string>

namespace engine {

class PackageArchive;

// The largest file, or package entry, the game reads whole: well over its
// largest picture (half a megabyte), far under what a damaged or hostile file
// could make it allocate.
constexpr unsigned long kMaxFileSize = 64ul << 20;

// Opens a regular file of the disk for reading; -1 (errno set) for anything
// else. A FIFO, a device or a folder is refused without blocking, whatever
// its name (a FIFO or a device named on stderr). The descriptor blocks as
// usual once open; close it with ::close.
int openRegularFile(const std::string& path);
// Reads a whole regular file of the disk of at most maxSize bytes: a new
// array (free it with delete[]) with its size stored, or null with size 0
// when it is missing, empty, not a regular file, unreadable or too large;
// a file over the limit is named on stderr.
unsigned char* readFileFromDisk(const std::string& path, unsigned long* size, unsigned long maxSize = kMaxFileSize);
// Reads at most `capacity` bytes from the start of a regular file; the count
// read, or -1 when it cannot be opened as one.
long readFileStart(const std::string& path, unsigned char* out, unsigned long capacity);

// Where the game's files live: the application package (a folder or a zip archive of one), the
// device-class resource directory inside it that is searched first, and the
// writable directory of the application.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The package: a folder, or a zip archive whose entries stand for the
    // folder's files. Stored as an absolute path (a relative one is taken from
    // the working directory at this call) with a trailing "/"; an archive's
    // files then have paths "<archive>/<entry>". An archive that cannot be
    // read is named on stderr with the reason, and nothing is found in it.
    void setPackageRoot(const std::string& dir);
    const std::string& getPackageRoot() const { return _packageRoot; }
    // False when the package root is a file that could not be read as a zip
    // archive: nothing of the game can be found then, so it should not start.
    bool isPackageReadable() const { return !_unreadableArchive; }

    // Subfolder of the package searched before its root ("iphone", "ipad"); empty for none.
    void setResourceDirectory(const std::string& dir);
    const std::string& getResourceDirectory() const { return _resourceDirectory; }

    // Full path of a package file. A path already inside the package or the
    // writable directory is returned unchanged. Otherwise a leading "/" is
    // ignored and the resource directory is tried before the package root. An absolute path that names an existing
    // file outside the package is returned unchanged. When nothing exists the
    // path in the resource directory (or the root, without one) is returned.
    std::string fullPathFromRelativePath(const std::string& path) const;
    // The path of `filename` in the folder that holds `relativeFile`.
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;

    // Reads a whole file, resolved as fullPathFromRelativePath does. Returns a new
    // array (free it with delete[]) and stores its size, or returns null and
    // stores 0 when the file is missing or unreadable. The mode is fopen's.
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size) const;
    // Reads the entry `name` of the zip archive at `archive` (the package's own
    // archive, or any other zip file). Same results as getFileData.
    unsigned char* getFileDataFromZip(const char* archive, const char* name, unsigned long* size) const;
    // Whether a path as fullPathFromRelativePath gives it names a file, in
    // the package archive or on the disk.
    bool isFile(const std::string& path) const;

    // The writable directory; stored absolute like the package root, always ends
    // with "/" and is created on first use.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Whether a missing file is reported in a message box.
    void setPopupNotify(bool notify) { _popupNotify = notify; }
    bool isPopupNotify() const { return _popupNotify; }

private:
    FileUtils();

    ~FileUtils();

    std::string writableFolder() const;
    bool isResolved(const std::string& path) const;
    // The archive entry that a resolved path names, or null when it is not inside the package archive.
    const char* archiveEntry(const std::string& path) const;

    std::string _packageRoot;
    std::unique_ptr<PackageArchive> _archive;
    std::string _resourceDirectory;
    std::string _writablePath;
    bool _popupNotify = true;
    bool _unreadableArchive = false;
};

}  // namespace engine
