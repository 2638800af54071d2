#pragma once

#include <string>

namespace testsupport {

// The source tree's root, without a trailing "/".
std::string sourceDir();
// The committed application package.
std::string packageDir();
// A new empty directory under the system's temporary folder, ending with "/".
std::string makeTempDir(const std::string& prefix);
// Writes a file, creating its folders.
void writeFile(const std::string& path, const std::string& contents);
// A whole file's bytes; throws when it cannot be read.
std::string readFile(const std::string& path);

} // namespace testsupport
