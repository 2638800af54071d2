#pragma once

#include <cstdarg>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace frw {
namespace text {

// Size of the shared buffers that fonts and labels format their texts into.
constexpr size_t kFormatBufferSize = 2048;

// printf-formats into buffer. A result longer than the buffer holds is cut at
// 2047 bytes, and further back to the start of a UTF-8 character the cut
// would split; nothing is written past the buffer. Returns buffer.
char* formatToBuffer(char (&buffer)[kFormatBufferSize], const char* format, va_list args);

// One value for checkedFormat: a whole number (for %d or %i) or a text (for %s).
class formatArg {
public:
    formatArg(int value) : _isText(false), _number(value), _text(nullptr) {}
    // A null text is formatted as "".
    formatArg(const char* value) : _isText(true), _number(0), _text(value ? value : "") {}
    formatArg(const std::string& value) : formatArg(value.c_str()) {}

    // Which of the two the value is; the other field is unused.
    bool _isText;
    int _number;
    // Not owned: valid for the call it is passed to.
    const char* _text;
};

// Formats text, a printf format that comes from outside the program (a
// translation of the text table), with args, but only when text's
// conversions are exactly what args supply, one for one and in order: %d or
// %i for a number, %s for a text, each with optional flags (-+ #0) and a width
// and precision of at most two digits; %% is a percent sign. Any other text
// (a conversion too many or too few, another type, '*', '$', a length
// modifier, %n) comes back unchanged, its conversions shown as written.
std::string checkedFormat(const char* text, std::initializer_list<formatArg> args);

}  // namespace text
}  // namespace frw
