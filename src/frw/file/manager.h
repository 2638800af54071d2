#pragma once

#include "frw/file/StreamFile.h"

#include <string>

namespace frw {
namespace file {

// The framework's single entry to files: finds a file in the application
// package or the writable directory, loads it whole and hands it out as a
// StreamFile; write streams reach the disk, atomically, when closed.
class manager {
public:
    // Creates the singleton if there is none; turns off the engine's notice for missing files.
    static void initialize();
    // The singleton, or null before initialize().
    static manager* getInstance();
    // Deletes the singleton.
    static void finalize();

    // Opens `name`. A mode containing 'w' gives an empty write stream of `size`
    // bytes capacity for writable directory + name; nothing touches the disk
    // before close. Any other mode reads, trying in turn the package (resource
    // directory first), the writable directory and "Resources/" + resource
    // directory; the first place that holds a non-empty file wins. Returns null
    // for a file found nowhere or empty. `key` is unused (no file is encrypted).
    StreamFile* open(const char* name, const char* mode, const char* key, int size);
    // Opens one of the player's records, `name` in the writable directory,
    // for reading: never a file of the package (which would stand in for a
    // record the player does not have) and never a file larger than
    // kMaxRecordSize. Null when there is none, or it is empty or too large.
    StreamFile* openRecord(const char* name);
    // Largest record openRecord reads; the game's own stay under a kilobyte.
    static constexpr unsigned long kMaxRecordSize = 1ul << 20;
    // A read stream over a copy of `size` bytes already in memory (parsers fed by
    // tools, tests and fuzzers); null for none. Closed with close() as any other.
    StreamFile* openMemory(const void* data, int size);
    // Frees the stream; a write stream is first written to its path through
    // "<path>.new", flushed and renamed, so the old file survives any failure.
    // A write stream that overflowed its capacity is not written. Failures are
    // silent. Null is ignored. Needs no instance: a stream kept open by a
    // longer-lived service can still be closed after the manager has ended.
    static void close(StreamFile* stream);

    // The application's writable directory, ending with "/".
    std::string getWriteablePath() const;
    // The device-class folder searched first inside the package; kept by the engine.
    void setResourceDirectory(const char* dir);
    std::string getResourceDirectory() const;

    // Pass-throughs to the engine's file utilities, same arguments and results.
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size) const;
    unsigned char* getFileDataFromZip(const char* archive, const char* name, unsigned long* size) const;
    std::string fullPathFromRelativePath(const char* path) const;
    std::string fullPathFromRelativeFile(const char* file, const char* relativeTo) const;
    void setPopupNotify(bool notify);
    bool isPopupNotify() const;
    // Nothing is cached, so there is nothing to purge.
    void purgeCachedEntries() {}

private:
    manager();

    StreamFile* readStream(const std::string& path, const char* mode) const;
    static StreamFile* streamOf(unsigned char* bytes, unsigned long size, const std::string& path);

    static manager* _instance;
};

}  // namespace file
}  // namespace frw
