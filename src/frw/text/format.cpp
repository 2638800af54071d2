#include "frw/text/format.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace frw {
namespace text {

namespace {

// Bytes a UTF-8 sequence with this lead byte takes; 1 for a byte that leads none.
size_t sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Cuts a text of length bytes before a last character that is not whole.
void dropSplitCharacter(char* text, size_t length) {
    if (length == 0) return;
    size_t start = length - 1;
    const size_t limit = length > 4 ? length - 4 : 0;
    while (start > limit && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (start + sequenceLength(static_cast<unsigned char>(text[start])) > length) text[start] = '\0';
}

// One conversion of a checked format: where it is in the text and what it takes.
struct conversion {
    size_t begin;
    size_t end;
    bool text;
};

// Up to two digits at text[i]; false when there are more.
bool skipSmallNumber(const char* text, size_t& i) {
    for (int digits = 0; std::isdigit(static_cast<unsigned char>(text[i])); ++digits, ++i) {
        if (digits == 2) return false;
    }
    return true;
}

// The conversions of text; false when one is not of the accepted kinds.
bool parseConversions(const char* text, std::vector<conversion>& out) {
    for (size_t i = 0; text[i];) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        if (text[i + 1] == '%') {
            i += 2;
            continue;
        }
        const size_t begin = i++;
        while (text[i] && std::strchr("-+ #0", text[i])) ++i;
        if (!skipSmallNumber(text, i)) return false;
        if (text[i] == '.') {
            ++i;
            if (!skipSmallNumber(text, i)) return false;
        }
        const char type = text[i];
        if (type != 'd' && type != 'i' && type != 's') return false;
        ++i;
        out.push_back({begin, i, type == 's'});
    }
    return true;
}

void appendLiteral(std::string& out, const char* text, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        out += text[i];
        if (text[i] == '%' && text[i + 1] == '%') ++i;
    }
}

}  // namespace

char* formatToBuffer(char (&buffer)[kFormatBufferSize], const char* format, va_list args) {
    const int written = std::vsnprintf(buffer, kFormatBufferSize, format ? format : "", args);
    if (written < 0) {
        buffer[0] = '\0';
    } else if (static_cast<size_t>(written) >= kFormatBufferSize) {
        dropSplitCharacter(buffer, kFormatBufferSize - 1);
    }
    return buffer;
}

std::string checkedFormat(const char* text, std::initializer_list<formatArg> args) {
    if (!text) return std::string();
    std::vector<conversion> conversions;
    if (!parseConversions(text, conversions) || conversions.size() != args.size()) return text;
    const formatArg* arg = args.begin();
    for (size_t i = 0; i < conversions.size(); ++i) {
        if (conversions[i].text != arg[i]._isText) return text;
    }

    std::string out;
    size_t done = 0;
    for (const conversion& c : conversions) {
        appendLiteral(out, text, done, c.begin);
        const std::string directive(text + c.begin, c.end - c.begin);
        const formatArg& value = *arg++;
        // The directive is one checked %d, %i or %s with its argument's type.
        const int n = value._isText ? std::snprintf(nullptr, 0, directive.c_str(), value._text)
                                    : std::snprintf(nullptr, 0, directive.c_str(), value._number);
        if (n > 0) {
            std::vector<char> piece(static_cast<size_t>(n) + 1);
            if (value._isText) {
                std::snprintf(piece.data(), piece.size(), directive.c_str(), value._text);
            } else {
                std::snprintf(piece.data(), piece.size(), directive.c_str(), value._number);
            }
            out.append(piece.data(), static_cast<size_t>(n));
        }
        done = c.end;
    }
    appendLiteral(out, text, done, std::strlen(text));
    return out;
}

}  // namespace text
}  // namespace frw
