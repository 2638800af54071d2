/*
 * Funnels calls to the Java shell into one class through the engine's bridge, and turns decimal id
 * texts into the integers those calls pass.
 */
#include "frw/platform/detail/shell.h"

#include <climits>
#include <cstdlib>

namespace frw {
namespace platform {
namespace detail {

engine::StaticCallResult callShell(const char* method, const char* signature,
                                   std::vector<engine::BridgeValue> arguments) {
    return engine::StaticMethodBridge::getInstance()->call(kPlatformClass, method, signature, std::move(arguments));
}

int idNumber(const char* text) {
    if (!text) return 0;
    const long value = std::strtol(text, nullptr, 10);
    // Where long has 64 bits, "3000000000" becomes 2147483647 here; the cast alone would not keep
    // such a value.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace detail
}  // namespace platform
}  // namespace frw
