#pragma once

#include <string>
#include <vector>

namespace frw {
namespace message {

// The typed values sent with a message: four independent arrays, each filled in
// sending order by operator<< and read by index by the receiver. Pointers are
// not owned.
class parameters {
public:
    parameters() = default;
    parameters(const parameters&) = default;
    parameters& operator=(const parameters&) = default;
    ~parameters();

    // Each appends one value to the array of its type.
    parameters& operator<<(int value);
    parameters& operator<<(float value);
    parameters& operator<<(void* value);
    // A null text is appended as an empty string.
    parameters& operator<<(const char* value);
    parameters& operator<<(std::string value);

    std::vector<int> _ints;
    std::vector<float> _floats;
    std::vector<void*> _pointers;
    std::vector<std::string> _strings;
};

}  // namespace message
}  // namespace frw
