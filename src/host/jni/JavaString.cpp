/*
 * Converts text between UTF-8 in C++ and UTF-16 in Java. Both directions go through whole code
 * points: one decodes UTF-8 and splits large code points into surrogate pairs, the other joins
 * pairs and encodes UTF-8. Malformed input costs a replacement character, never the whole text.
 */
#include "host/jni/JavaString.h"

#include <vector>

namespace host {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text at `i`, advancing `i`; kReplacement for a malformed sequence.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    // The smallest value that needs this sequence length. It rejects overlong forms: C0 80 decodes
    // to 0, which is below 0x80.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so decoding resumes on it: E2 41 gives U+FFFD and
        // then "A".
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least || code > 0x10FFFF || surrogate) return kReplacement;
    return code;
}

// Expects a valid code point and does no checking. U+20AC takes the three-byte branch and becomes
// E2 82 AC.
void encodeUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

jstring newJavaString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    // UTF-16 needs no more units than UTF-8 has bytes, so the vector does not grow again.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = decodeUtf8(text, i);
        if (code < 0x10000) {
            units.push_back(static_cast<jchar>(code));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its lower ten bits
            // DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    // An empty vector may return a null pointer, so NewString gets the address of a real unit with
    // length 0.
    const jchar none = 0;
    jstring result = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    if (!result) env->ExceptionClear();
    return result;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    std::string out;
    if (!text) return out;
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            encodeUtf8(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00), out);
            // The pair used two units, so the low half is skipped here.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            encodeUtf8(kReplacement, out);
        } else {
            encodeUtf8(unit, out);
        }
    }
    return out;
}

}  // namespace host
