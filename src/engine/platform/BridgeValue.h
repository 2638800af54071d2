#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One argument or result of a static method of the Java shell: nothing (void),
// a boolean, a 32-bit int, a 64-bit long, a double (also carries Java floats) or a string.
class BridgeValue {
public:
    // What the value holds.
    enum class Type { Void, Bool, Int, Long, Double, String };

    // The empty value (void).
    BridgeValue() = default;
    // Values of each type; floats widen to double, long to a 64-bit long.
    BridgeValue(bool value) : _type(Type::Bool), _int(value ? 1 : 0) {}
    BridgeValue(int value) : _type(Type::Int), _int(value) {}
    BridgeValue(long value) : _type(Type::Long), _int(value) {}
    BridgeValue(long long value) : _type(Type::Long), _int(value) {}
    BridgeValue(float value) : _type(Type::Double), _double(value) {}
    BridgeValue(double value) : _type(Type::Double), _double(value) {}
    // A null pointer gives the empty string.
    BridgeValue(const char* value) : _type(Type::String), _string(value ? value : "") {}
    BridgeValue(std::string value) : _type(Type::String), _string(std::move(value)) {}

    // The empty value of a type: false, 0, 0.0 or "".
    static BridgeValue zeroOf(Type type);

    Type getType() const { return _type; }
    bool isVoid() const { return _type == Type::Void; }

    // Readers: numbers convert between bool, int, long and double; a string reads
    // as 0 and a number reads as "" (no parsing or formatting behind the caller's back).
    bool asBool() const;
    int asInt() const;
    int64_t asLong() const;
    double asDouble() const;
    const std::string& asString() const { return _string; }

    bool operator==(const BridgeValue& other) const;
    bool operator!=(const BridgeValue& other) const { return !(*this == other); }

private:
    Type _type = Type::Void;
    int64_t _int = 0;
    double _double = 0.0;
    std::string _string;
};

}  // namespace engine
