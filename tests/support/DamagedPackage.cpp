/*
 * Copies the application package into a fresh temporary folder and damages single files there,
 * leaving the source package as it is. Damage stays in the copy, and adds up over several calls,
 * until the destructor deletes the folder.
 */
#include "support/DamagedPackage.h"

#include "support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace testsupport {

DamagedPackage::DamagedPackage() : _root(makeTempDir("fizzle-damaged-")) {
    std::filesystem::copy(packageDir(), _root, std::filesystem::copy_options::recursive);
}

DamagedPackage::~DamagedPackage() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void DamagedPackage::damage(const std::string& relative, Damage how) const {
    const std::string path = _root + relative;
    if (how == Damage::kMissing) {
        std::filesystem::remove(path);
        return;
    }
    std::string bytes;
    {
        // The inner block closes this stream before the same path is opened for writing.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (how == Damage::kEmpty) {
        bytes.clear();
    } else if (how == Damage::kHalved) {
        // Integer division rounds down: 7 bytes become 3.
        bytes.resize(bytes.size() / 2);
    } else {
        // A fixed seed: the same noise every run.
        std::mt19937 noise(static_cast<unsigned>(bytes.size()));
        for (char& c : bytes) c = static_cast<char>(noise());
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const char* damageName(Damage how) {
    switch (how) {
        case Damage::kMissing:
            return "missing";
        case Damage::kEmpty:
            return "empty";
        case Damage::kHalved:
            return "halved";
        case Damage::kNoise:
            return "noise";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace testsupport
