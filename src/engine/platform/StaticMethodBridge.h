#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/BridgeValue.h"
#include "engine/platform/StaticMethodBackend.h"

namespace engine {

// The answer of a static call: whether a method answered, and its result in the
// signature's result type (the empty value of that type when none answered).
struct StaticCallResult {
    bool found = false;
    BridgeValue value;

    bool asBool() const { return value.asBool(); }
    int asInt() const { return value.asInt(); }
    const std::string& asString() const { return value.asString(); }
};

// Calls static methods of the Java shell by class, method name and JNI signature.
// On the desktop the calls reach handlers registered under the same three names;
// a backend (the JNI path on a phone) can take their place. A call that finds
// no method, or whose arguments do not fit its signature, does nothing and
// returns the empty result.
class StaticMethodBridge {
public:
    // A desktop stand-in for a Java method: gets the call's arguments, returns its answer.
    using Handler = std::function<BridgeValue(const std::vector<BridgeValue>& arguments)>;

    static StaticMethodBridge* getInstance();

    // Registers (or replaces) the handler of one class, method and signature.
    void setHandler(const std::string& className, const std::string& methodName, const std::string& signature,
                    Handler handler);
    // Removes one handler; unknown names are ignored.
    void removeHandler(const std::string& className, const std::string& methodName, const std::string& signature);
    // Removes every handler (the backend stays).
    void removeAllHandlers();
    // True when a handler is registered under the three names.
    bool hasHandler(const std::string& className, const std::string& methodName, const std::string& signature) const;

    // Sends calls to a backend instead of the handlers (not owned); null goes back to the handlers.
    void setBackend(StaticMethodBackend* backend) { _backend = backend; }
    StaticMethodBackend* getBackend() const { return _backend; }

    // Calls a static method. Handlers may register or remove handlers while they run.
    StaticCallResult call(const std::string& className, const std::string& methodName, const std::string& signature,
                          std::vector<BridgeValue> arguments = {});

private:
    StaticMethodBridge() = default;
    bool invokeHandler(const StaticMethodCall& call, BridgeValue& result) const;

    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Handler> _handlers;
    StaticMethodBackend* _backend = nullptr;
};

}  // namespace engine
