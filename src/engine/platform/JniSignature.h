#pragma once

#include <string>
#include <vector>

#include "engine/platform/BridgeValue.h"

namespace engine {

// A JNI method signature such as "(Ljava/lang/String;I)V", limited to what the
// bridge can carry: boolean, byte, char, short, int, long, float, double and
// java.lang.String parameters; the same or void as the result.
class JniSignature {
public:
    // One parameter or result type, by its JNI letter.
    enum class Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, String };

    // Parses a signature; false (and an empty signature) when it is malformed or
    // names a type the bridge cannot carry.
    bool parse(const std::string& text);

    const std::vector<Kind>& getParameters() const { return _parameters; }
    Kind getResult() const { return _result; }

    // True when the arguments fit the parameters: same count; Bool for boolean;
    // Int for byte, char, short, int; Int or Long for long; any number for float
    // and double; String for strings.
    bool accepts(const std::vector<BridgeValue>& arguments) const;
    // The value type a result of this signature is given as.
    BridgeValue::Type resultType() const;
    // A handler's answer in the result's type; numbers convert, a mismatch gives the result's empty value.
    BridgeValue toResult(const BridgeValue& answer) const;

private:
    std::vector<Kind> _parameters;
    Kind _result = Kind::Void;
};

}  // namespace engine
