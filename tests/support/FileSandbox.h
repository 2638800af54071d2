#pragma once

#include "engine/platform/FileUtils.h"
#include "frw/file/manager.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// A temporary package folder and writable directory for one test, with the
// framework's file manager initialised; puts the engine's folders back, ends
// the manager if it started it, and removes both directories afterwards.
class FileSandbox {
public:
    FileSandbox()
        : _package(makeTempDir("fizzle-package-")),
          _writable(makeTempDir("fizzle-data-")),
          _oldPackage(files()->getPackageRoot()),
          _oldResources(files()->getResourceDirectory()),
          _oldWritable(files()->getWritablePath()),
          _ownsManager(frw::file::manager::getInstance() == nullptr) {
        files()->setPackageRoot(_package);
        files()->setResourceDirectory("");
        files()->setWritablePath(_writable);
        frw::file::manager::initialize();
    }
    ~FileSandbox() {
        if (_ownsManager) frw::file::manager::finalize();
        files()->setPackageRoot(_oldPackage);
        files()->setResourceDirectory(_oldResources);
        files()->setWritablePath(_oldWritable);
        std::error_code ignored;
        std::filesystem::remove_all(_package, ignored);
        std::filesystem::remove_all(_writable, ignored);
    }
    FileSandbox(const FileSandbox&) = delete;
    FileSandbox& operator=(const FileSandbox&) = delete;

    // The two folders, each ending with "/".
    const std::string& package() const { return _package; }
    const std::string& writable() const { return _writable; }
    frw::file::manager* manager() const { return frw::file::manager::getInstance(); }

    // The whole content of a file, or "<missing>" when it cannot be read.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "<missing>";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    std::string _package;
    std::string _writable;
    std::string _oldPackage;
    std::string _oldResources;
    std::string _oldWritable;
    bool _ownsManager;
};

}  // namespace testsupport
