/*
 * Turns the text of a JNI signature into parameter and result kinds, then uses them to check a
 * call's arguments and shape its answer. parse comes first and walks the text one type at a time
 * through readKind; the other methods work from the stored kinds alone. Several kinds map to one
 * value type, for example byte, char, short and int all travel as Int.
 */
#include "engine/platform/JniSignature.h"

namespace engine {

namespace {

const char kStringType[] = "Ljava/lang/String;";

// Reads one type at `pos` and moves past it; false for anything the bridge cannot carry.
bool readKind(const std::string& text, size_t& pos, JniSignature::Kind& kind) {
    // A failed read leaves the position and the kind untouched; this test also catches a signature
    // that ends before its result type.
    if (pos >= text.size()) return false;
    using Kind = JniSignature::Kind;
    switch (text[pos]) {
        case 'Z':
            kind = Kind::Boolean;
            break;
        case 'B':
            kind = Kind::Byte;
            break;
        case 'C':
            kind = Kind::Char;
            break;
        case 'S':
            kind = Kind::Short;
            break;
        case 'I':
            kind = Kind::Int;
            break;
        case 'J':
            kind = Kind::Long;
            break;
        case 'F':
            kind = Kind::Float;
            break;
        case 'D':
            kind = Kind::Double;
            break;
        case 'L':
            // sizeof counts the closing zero, hence the minus one: 18 characters must match,
            // including the semicolon. Another class name is refused.
            if (text.compare(pos, sizeof(kStringType) - 1, kStringType) != 0) return false;
            kind = Kind::String;
            pos += sizeof(kStringType) - 1;
            return true;
        // Arrays end up here, and so does 'V', which is why void cannot be a parameter.
        default:
            return false;
    }
    ++pos;
    return true;
}

bool isNumber(BridgeValue::Type type) {
    return type == BridgeValue::Type::Int || type == BridgeValue::Type::Long || type == BridgeValue::Type::Double;
}

}  // namespace

bool JniSignature::parse(const std::string& text) {
    // Cleared first, so an object used again keeps nothing of its earlier signature, even if this
    // one fails.
    _parameters.clear();
    _result = Kind::Void;
    if (text.empty() || text[0] != '(') return false;
    size_t pos = 1;
    // For "(IJ)V" the positions 1 and 2 give Int and Long, the loop stops at the bracket at 3, and
    // the result is read at 4.
    while (pos < text.size() && text[pos] != ')') {
        Kind kind;
        if (!readKind(text, pos, kind)) {
            _parameters.clear();
            return false;
        }
        _parameters.push_back(kind);
    }
    // The text ran out before a closing bracket.
    if (pos >= text.size()) {
        _parameters.clear();
        return false;
    }
    ++pos;
    // 'V' counts only as the very last character; the result is already Void from the reset above.
    if (pos + 1 == text.size() && text[pos] == 'V') return true;
    Kind result;
    // Text left over after the result type is an error too, so "()II" fails. The parameters are
    // dropped so that a failed parse leaves an empty signature.
    if (!readKind(text, pos, result) || pos != text.size()) {
        _parameters.clear();
        return false;
    }
    _result = result;
    return true;
}

// Nothing is narrowed here: a Long is refused for an int parameter even if its value would fit,
// and a Bool is not a number for float or double.
bool JniSignature::accepts(const std::vector<BridgeValue>& arguments) const {
    if (arguments.size() != _parameters.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const BridgeValue::Type type = arguments[i].getType();
        bool fits = false;
        switch (_parameters[i]) {
            case Kind::Boolean:
                fits = type == BridgeValue::Type::Bool;
                break;
            case Kind::Byte:
            case Kind::Char:
            case Kind::Short:
            case Kind::Int:
                fits = type == BridgeValue::Type::Int;
                break;
            case Kind::Long:
                fits = type == BridgeValue::Type::Int || type == BridgeValue::Type::Long;
                break;
            case Kind::Float:
            case Kind::Double:
                fits = isNumber(type);
                break;
            case Kind::String:
                fits = type == BridgeValue::Type::String;
                break;
            // parse does not store Void as a parameter; if one were here, fits would stay false
            // and the call would be refused.
            case Kind::Void:
                break;
        }
        if (!fits) return false;
    }
    return true;
}

BridgeValue::Type JniSignature::resultType() const {
    switch (_result) {
        case Kind::Void:
            return BridgeValue::Type::Void;
        case Kind::Boolean:
            return BridgeValue::Type::Bool;
        case Kind::Byte:
        case Kind::Char:
        case Kind::Short:
        case Kind::Int:
            return BridgeValue::Type::Int;
        case Kind::Long:
            return BridgeValue::Type::Long;
        case Kind::Float:
        case Kind::Double:
            return BridgeValue::Type::Double;
        case Kind::String:
            return BridgeValue::Type::String;
    }
    return BridgeValue::Type::Void;
}

// For an int result, a Double 2.7 becomes 2 and a String becomes 0; for a boolean result, an Int 5
// becomes true.
BridgeValue JniSignature::toResult(const BridgeValue& answer) const {
    const BridgeValue::Type type = resultType();
    if (answer.getType() == type) return answer;
    const bool numeric = answer.getType() == BridgeValue::Type::Bool || isNumber(answer.getType());
    if (!numeric) return BridgeValue::zeroOf(type);
    switch (type) {
        case BridgeValue::Type::Bool:
            return BridgeValue(answer.asBool());
        case BridgeValue::Type::Int:
            return BridgeValue(answer.asInt());
        case BridgeValue::Type::Long:
            return BridgeValue(static_cast<long long>(answer.asLong()));
        case BridgeValue::Type::Double:
            return BridgeValue(answer.asDouble());
        // Reached for void and string results: a number given for a string becomes "", not its
        // digits.
        default:
            return BridgeValue::zeroOf(type);
    }
}

}  // namespace engine
