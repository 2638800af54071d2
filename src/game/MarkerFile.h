#pragma once

// Empty files of the writable directory whose presence records that the
// player has seen something once ("/intro", "/tutorial"). Read and written
// directly, not through the file manager, so that a file of the same name in
// the package never counts.
namespace marker {

// True when the file `name` (a leading "/" is allowed) exists in the writable directory.
bool exists(const char* name);
// Creates the empty file `name` in the writable directory; false when it cannot be made.
bool create(const char* name);

}  // namespace marker
