/*
 * Gives the registry, download and banner functions bodies that do nothing, so shared game code
 * can call them without platform checks. Setters drop their values and queries report failure.
 */
#include "frw/platform/platform.h"

namespace frw {
namespace platform {

bool RegistryCreateVariable(const char*) { return false; }

void RegistrySetVariable(const char*, int) {}

void RegistrySetVariable(const char*, float) {}

void RegistrySetVariable(const char*, const char*) {}

void RegistrySetVariable(const char*, const void*, int) {}

// The output is not written, so a caller's preset default survives the failed read.
bool RegistryGetVariable(const char*, int&) { return false; }

bool RegistryGetVariable(const char*, float&) { return false; }

bool RegistryGetVariable(const char*, std::string&) { return false; }

bool RegistryGetVariable(const char*, void*, int) { return false; }

void RegistryRemoveVariable(const char*) {}

void* WebGrabFile(const char*, int& size) {
    // Cleared so that a caller looking at the size alone also sees no data.
    size = 0;
    return nullptr;
}

void WebGrabFileAsync(const char*) {}

void SystemiAD_init() {}

void SystemiAD_show() {}

void SystemiAD_hide() {}

void SystemiAD_free() {}

bool SystemiAD_isEnable() { return false; }

int SystemiAD_height() { return 0; }

}  // namespace platform
}  // namespace frw
