#pragma once

// Emscripten 3.1.6's libc++ has std::to_chars and std::from_chars for integers
// only; the shared host code reads and writes frame times and touch points with
// the floating-point forms. The web build includes this header in every C++
// file to supply them on top of the C library (whose locale is always "C" here).

#include <charconv>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace fizzle_charconv {

// As std::to_chars without a format: the shortest text that reads back as the same
// value, in fixed or scientific notation as printf writes them, fixed on a tie.
template <typename Number>
to_chars_result shortest(char* first, char* last, Number value, Number (*parse)(const char*, char**)) {
    char text[64];
    int length = 0;
    if (value != value || value - value != 0) {
        length = snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    } else {
        for (int digits = 1; digits <= 17; ++digits) {
            length = snprintf(text, sizeof(text), "%.*e", digits - 1, static_cast<double>(value));
            if (parse(text, nullptr) == value) break;
        }
        // Fixed notation, with as few decimals as read back, while it is no longer.
        char fixed[sizeof(text)];
        for (int decimals = 0;; ++decimals) {
            const int fixedLength = snprintf(fixed, sizeof(fixed), "%.*f", decimals, static_cast<double>(value));
            if (fixedLength > length || fixedLength >= static_cast<int>(sizeof(fixed))) break;
            if (parse(fixed, nullptr) == value) {
                memcpy(text, fixed, static_cast<size_t>(fixedLength) + 1);
                length = fixedLength;
                break;
            }
        }
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

inline float parseFloat(const char* text, char** end) { return strtof(text, end); }
inline double parseDouble(const char* text, char** end) { return strtod(text, end); }

// Like std::from_chars in its general format: no leading space or '+', no hexadecimal prefix.
template <typename Number>
from_chars_result parse(const char* first, const char* last, Number& value, Number (*parse)(const char*, char**)) {
    const char* digits = first < last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '\t' || *digits == '+' || *digits == '\n') {
        return {first, errc::invalid_argument};
    }
    string text(first, last);
    const size_t sign = static_cast<size_t>(digits - first);
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        text.resize(sign + 1);
    }
    char* end = nullptr;
    errno = 0;
    const Number parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = parsed;
    return {ptr, errc()};
}

}  // namespace fizzle_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
    return fizzle_charconv::shortest(first, last, value, fizzle_charconv::parseFloat);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return fizzle_charconv::shortest(first, last, value, fizzle_charconv::parseDouble);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return fizzle_charconv::parse(first, last, value, fizzle_charconv::parseFloat);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return fizzle_charconv::parse(first, last, value, fizzle_charconv::parseDouble);
}

}  // namespace std

#endif
