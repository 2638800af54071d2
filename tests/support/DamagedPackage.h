#pragma once

#include <string>

namespace testsupport {

// How a package file is damaged: taken away, emptied, cut to its first half,
// or replaced by as many bytes of noise as it had.
enum class Damage { kMissing, kEmpty, kHalved, kNoise };

// A copy of the committed package in a temporary folder, removed with it;
// tests damage files of the copy and point the engine's package root at it.
class DamagedPackage {
public:
    DamagedPackage();
    ~DamagedPackage();
    DamagedPackage(const DamagedPackage&) = delete;
    DamagedPackage& operator=(const DamagedPackage&) = delete;

    // The copy's folder, ending with "/".
    const std::string& root() const { return _root; }
    // Damages `relative` (a path under the package, e.g. "iphone/gameover/Luce.png").
    void damage(const std::string& relative, Damage how) const;

private:
    std::string _root;
};

// The name of a kind of damage, for traces.
const char* damageName(Damage how);

}  // namespace testsupport
