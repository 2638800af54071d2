#pragma once

#include <cstddef>
#include <string>

namespace frw {
namespace file {

// Replaces the file at `path` with `size` bytes so that a crash, a power cut or a
// full disk leaves either the old file or the new one, never a torn one: the bytes
// go to "<path>.new", are flushed to the disk and renamed over `path`. On failure
// the temporary file is removed, the old file is left as it was and false is
// returned with errno telling why. Whatever stands at "<path>.new" before (a
// leftover of an earlier crash, a symlink) is removed, never written through;
// a folder there makes the save fail.
bool writeAtomically(const std::string& path, const void* data, std::size_t size);

}  // namespace file
}  // namespace frw
