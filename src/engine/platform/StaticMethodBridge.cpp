/*
 * Passes static method calls to a backend or to handlers registered in this process. A call is
 * parsed and its arguments checked against the signature before anything runs, and the answer is
 * then converted to the signature's result type. Both routes share these steps, so callers see the
 * same kind of result from either.
 */
#include "engine/platform/StaticMethodBridge.h"

#include "engine/platform/JniSignature.h"

namespace engine {

StaticMethodBridge* StaticMethodBridge::getInstance() {
    // Never deleted, so the bridge stays usable while static objects are destroyed at exit.
    static StaticMethodBridge* instance = new StaticMethodBridge();
    return instance;
}

void StaticMethodBridge::setHandler(const std::string& className, const std::string& methodName,
                                    const std::string& signature, Handler handler) {
    // An empty function would throw when called, so storing one means removing the entry.
    if (!handler) {
        removeHandler(className, methodName, signature);
        return;
    }
    // The signature is part of the key, so overloads of one method have separate handlers.
    _handlers[Key(className, methodName, signature)] = std::move(handler);
}

void StaticMethodBridge::removeHandler(const std::string& className, const std::string& methodName,
                                       const std::string& signature) {
    _handlers.erase(Key(className, methodName, signature));
}

void StaticMethodBridge::removeAllHandlers() { _handlers.clear(); }

bool StaticMethodBridge::hasHandler(const std::string& className, const std::string& methodName,
                                    const std::string& signature) const {
    return _handlers.count(Key(className, methodName, signature)) > 0;
}

StaticCallResult StaticMethodBridge::call(const std::string& className, const std::string& methodName,
                                          const std::string& signature, std::vector<BridgeValue> arguments) {
    StaticCallResult result;
    JniSignature parsed;
    if (!parsed.parse(signature)) return result;
    // Set before the argument check, so a refused call still returns a value of the right type;
    // only an unparsable signature gives void.
    result.value = BridgeValue::zeroOf(parsed.resultType());
    // Arguments that do not fit would be read as the wrong types on the Java side.
    if (!parsed.accepts(arguments)) return result;

    // The arguments are moved away here, so they must be checked before this line.
    const StaticMethodCall request{className, methodName, signature, std::move(arguments)};
    BridgeValue answer;
    // A backend replaces the handlers completely: when it finds no method, they are not tried.
    const bool found = _backend ? _backend->invoke(request, parsed, answer) : invokeHandler(request, answer);
    if (!found) return result;
    result.found = true;
    // A handler that answers Int 1 to a signature ending in 'Z' gives the caller true.
    result.value = parsed.toResult(answer);
    return result;
}

bool StaticMethodBridge::invokeHandler(const StaticMethodCall& call, BridgeValue& result) const {
    auto found = _handlers.find(Key(call.className, call.methodName, call.signature));
    if (found == _handlers.end()) return false;
    // A copy, so that a handler that removes itself is not destroyed while it runs.
    const Handler handler = found->second;
    result = handler(call.arguments);
    return true;
}

}  // namespace engine
