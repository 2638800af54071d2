/*
 * Converts between the value types that a bridge call can carry. Booleans and whole numbers share
 * one integer field while doubles have their own, so the numeric readers first check for Double.
 * Strings and void leave both fields at zero and therefore read as 0 or false.
 */
#include "engine/platform/BridgeValue.h"

#include <cmath>

namespace engine {

BridgeValue BridgeValue::zeroOf(Type type) {
    switch (type) {
        case Type::Bool:
            return BridgeValue(false);
        case Type::Int:
            // The literal's type picks the constructor, so 0 gives an Int and 0LL below gives a
            // Long.
            return BridgeValue(0);
        case Type::Long:
            return BridgeValue(0LL);
        case Type::Double:
            return BridgeValue(0.0);
        case Type::String:
            return BridgeValue(std::string());
        case Type::Void:
            break;
    }
    return BridgeValue();
}

bool BridgeValue::asBool() const { return _type == Type::Double ? _double != 0.0 : _int != 0; }

int BridgeValue::asInt() const { return static_cast<int>(asLong()); }

int64_t BridgeValue::asLong() const {
    if (_type != Type::Double) return _int;
    // Out-of-range and NaN doubles have no integer value; converting them would be undefined.
    if (!(std::fabs(_double) < 9.2e18)) return 0;
    return static_cast<int64_t>(_double);
}

double BridgeValue::asDouble() const { return _type == Type::Double ? _double : static_cast<double>(_int); }

// The type counts too: an Int 1 and a Long 1 are not equal.
bool BridgeValue::operator==(const BridgeValue& other) const {
    return _type == other._type && _int == other._int && _double == other._double && _string == other._string;
}

}  // namespace engine
