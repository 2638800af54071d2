/*
 * Sorts streamed values into one array per type, so order is kept among values of the same type
 * but not between types; returning *this lets calls be chained.
 */
#include "frw/message/parameters.h"

#include <utility>

namespace frw {
namespace message {

parameters::~parameters() {
    _ints.clear();
    _floats.clear();
    _pointers.clear();
    _strings.clear();
}

parameters& parameters::operator<<(int value) {
    _ints.push_back(value);
    return *this;
}

parameters& parameters::operator<<(float value) {
    _floats.push_back(value);
    return *this;
}

parameters& parameters::operator<<(void* value) {
    _pointers.push_back(value);
    return *this;
}

parameters& parameters::operator<<(const char* value) {
    // Null becomes an empty string, keeping later strings at their expected index.
    _strings.emplace_back(value ? value : "");
    return *this;
}

parameters& parameters::operator<<(std::string value) {
    _strings.push_back(std::move(value));
    return *this;
}

}  // namespace message
}  // namespace frw
