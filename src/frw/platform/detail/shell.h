#pragma once

#include "engine/platform/StaticMethodBridge.h"

#include <vector>

namespace frw {
namespace platform {
namespace detail {

// The Java class whose static methods the outgoing calls reach.
constexpr const char* kPlatformClass = "com/quillon/platform/Platform";

// Calls a static method of the platform class through the engine's bridge.
engine::StaticCallResult callShell(const char* method, const char* signature,
                                   std::vector<engine::BridgeValue> arguments = {});

// A decimal id text as the shell takes it: leading spaces and a sign allowed,
// digits up to the first other character; null, no digits or a value beyond
// the 32-bit range give 0 or the nearest limit.
int idNumber(const char* text);

}  // namespace detail
}  // namespace platform
}  // namespace frw
