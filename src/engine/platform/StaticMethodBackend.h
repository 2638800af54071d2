#pragma once

#include <string>
#include <vector>

#include "engine/platform/BridgeValue.h"
#include "engine/platform/JniSignature.h"

namespace engine {

// One call of a static method of the Java shell, named the way JNI looks it up.
struct StaticMethodCall {
    std::string className;  // slash form, e.g. "com/quillon/platform/Platform"
    std::string methodName;
    std::string signature;  // JNI form, e.g. "(Ljava/lang/String;I)V"
    std::vector<BridgeValue> arguments;
};

// Where static calls go when they do not go to the desktop's registered handlers
// (on a phone: the JNI implementation).
class StaticMethodBackend {
public:
    virtual ~StaticMethodBackend() = default;

    // Runs the call, whose arguments already fit the parsed signature. Returns
    // false when the class or method cannot be found; otherwise stores the
    // method's answer in `result` (left void for void methods).
    virtual bool invoke(const StaticMethodCall& call, const JniSignature& signature, BridgeValue& result) = 0;
};

}  // namespace engine
