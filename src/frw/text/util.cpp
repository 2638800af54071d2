#include "frw/text/util.h"

#include <cstdio>
#include <cstring>

namespace frw {
namespace text {

char* util::str_addSeparator(int value, char* buffer, char separator) {
    // The magnitude as digits; long long holds the magnitude of INT_MIN too.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    char digits[kSeparatorBufferSize];
    const int n = std::snprintf(digits, sizeof digits, "%lld", magnitude);
    const int first = n % 3 == 0 ? 3 : n % 3;

    char grouped[kSeparatorBufferSize];
    int out = 0;
    if (value < 0) grouped[out++] = '-';
    for (int i = 0; i < n; ++i) {
        if (i >= first && (i - first) % 3 == 0) grouped[out++] = separator;
        grouped[out++] = digits[i];
    }
    grouped[out] = '\0';
    std::memcpy(buffer, grouped, static_cast<size_t>(out) + 1);
    return buffer;
}

}  // namespace text
}  // namespace frw
