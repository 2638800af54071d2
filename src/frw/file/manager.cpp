/*
 * Finds files, loads them whole and saves write streams when they are closed; most other calls
 * forward to the engine's file utilities. Reads of stored files end in streamOf, which turns raw
 * bytes into a StreamFile or null, so a missing, an empty and an oversized file look the same to
 * the caller. For a write stream, open only records the target path, and close does the saving.
 * Streams hold no pointer back to the manager, which is why they can outlive it.
 */
#include "frw/file/manager.h"

#include "engine/platform/FileUtils.h"
#include "frw/file/AtomicFile.h"

#include <cstring>
#include <memory>

namespace frw {
namespace file {

manager* manager::_instance = nullptr;

namespace {

// Joins a folder and a name with exactly one "/" between them.
std::string joinPath(std::string dir, const std::string& name) {
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    // "/data/" and "/a.bin" give "/data/a.bin"; slashes inside the name are kept.
    return dir + "/" + name.substr(start);
}

engine::FileUtils* engineFiles() { return engine::FileUtils::getInstance(); }

}  // namespace

manager::manager() { engineFiles()->setPopupNotify(false); }

// A repeated call keeps the existing instance; after finalize a new one can be made.
void manager::initialize() {
    if (!_instance) _instance = new manager();
}

manager* manager::getInstance() { return _instance; }

void manager::finalize() {
    delete _instance;
    _instance = nullptr;
}

StreamFile* manager::readStream(const std::string& path, const char* mode) const {
    unsigned long size = 0;
    unsigned char* bytes = engineFiles()->getFileData(path.c_str(), mode, &size);
    return streamOf(bytes, size, path);
}

StreamFile* manager::openRecord(const char* name) {
    if (!name) return nullptr;
    const std::string path = joinPath(getWriteablePath(), name);
    unsigned long size = 0;
    unsigned char* bytes = engine::readFileFromDisk(path, &size, kMaxRecordSize);
    return streamOf(bytes, size, path);
}

StreamFile* manager::streamOf(unsigned char* bytes, unsigned long size, const std::string& path) {
    // Takes ownership before any check, so the engine's buffer is freed on each way out, the null
    // return included.
    std::unique_ptr<unsigned char[]> owned(bytes);
    // 0x7ffffffe is one below the largest int, so the length still fits an int with the added 0
    // byte counted.
    if (!bytes || size == 0 || size > 0x7ffffffeUL) return nullptr;
    const int length = static_cast<int>(size);
    std::unique_ptr<unsigned char[]> data(new unsigned char[size + 1]);
    std::memcpy(data.get(), bytes, size);
    data[size] = 0;
    return new StreamFile(std::move(data), length, path);
}

StreamFile* manager::open(const char* name, const char* mode, const char*, int size) {
    if (!name || !mode) return nullptr;
    // Any 'w' in the mode decides, so "rw" also starts an empty stream and does not load the old
    // content.
    if (std::strchr(mode, 'w')) return new StreamFile(joinPath(getWriteablePath(), name), size);

    // A file in the package hides one of the same name in the writable directory. An empty file
    // yields null like a missing one, so the search moves on.
    if (StreamFile* s = readStream(engineFiles()->fullPathFromRelativePath(name), mode)) return s;
    if (StreamFile* s = readStream(joinPath(getWriteablePath(), name), mode)) return s;
    return readStream(joinPath("Resources/" + getResourceDirectory(), name), mode);
}

StreamFile* manager::openMemory(const void* data, int size) {
    if (!data || size <= 0 || size > 0x7ffffffe) return nullptr;
    // The copy makes the stream independent of the caller's memory, which may be released right
    // after this call.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[static_cast<size_t>(size) + 1]);
    std::memcpy(copy.get(), data, static_cast<size_t>(size));
    copy[size] = 0;
    return new StreamFile(std::move(copy), size, std::string());
}

void manager::close(StreamFile* stream) {
    if (!stream) return;
    // A read past the end or a seek outside the buffer sets _eof as well, so either one also
    // leaves the old file in place. A write stream that received no bytes replaces the file with
    // an empty one, which open and openRecord then treat as missing.
    if (stream->_writing && !stream->_eof) {
        writeAtomically(stream->_path, stream->_begin, static_cast<size_t>(stream->_length));
    }
    delete stream;
}

std::string manager::getWriteablePath() const { return engineFiles()->getWritablePath(); }

// Null is passed on as an empty name, so the engine gets no null pointer from here.
void manager::setResourceDirectory(const char* dir) { engineFiles()->setResourceDirectory(dir ? dir : ""); }

std::string manager::getResourceDirectory() const { return engineFiles()->getResourceDirectory(); }

// The returned buffer belongs to the caller; readStream gives the result of the same engine call
// to a unique_ptr, which frees it with delete[].
unsigned char* manager::getFileData(const char* path, const char* mode, unsigned long* size) const {
    return engineFiles()->getFileData(path, mode, size);
}

unsigned char* manager::getFileDataFromZip(const char* archive, const char* name, unsigned long* size) const {
    return engineFiles()->getFileDataFromZip(archive, name, size);
}

std::string manager::fullPathFromRelativePath(const char* path) const {
    return engineFiles()->fullPathFromRelativePath(path ? path : "");
}

std::string manager::fullPathFromRelativeFile(const char* file, const char* relativeTo) const {
    return engineFiles()->fullPathFromRelativeFile(file ? file : "", relativeTo ? relativeTo : "");
}

void manager::setPopupNotify(bool notify) { engineFiles()->setPopupNotify(notify); }

bool manager::isPopupNotify() const { return engineFiles()->isPopupNotify(); }

}  // namespace file
}  // namespace frw
