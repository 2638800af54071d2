/*
 * Converts between XML attributes and numbers, number lists and booleans. The Exchange methods
 * work in both directions: with save they write the variable into the attribute, otherwise they
 * read the attribute and keep the variable's value where the text supplies none. The array
 * versions go through the comma-separated list functions, which use writeList() for output and
 * readList() for whole numbers. StringToFloats() has its own loop because its elements may contain
 * arithmetic.
 */
#include "frw/xml/XMLHelper.h"

#include <tinyxml.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace frw {
namespace xml {

namespace {

// Holds the result when a caller passes no buffer. The next such call overwrites it, so the text
// must be used or copied before then.
char g_shared[XMLHelper::kBufferSize];

// Writes the list into buffer, cutting it where the buffer ends.
template <class T>
char* writeList(const T* v, int n, char* buffer, size_t size, const char* first, const char* next) {
    if (!buffer) {
        buffer = g_shared;
        size = sizeof(g_shared);
    }
    // With no room even for the terminator, the buffer is returned untouched.
    if (size == 0) return buffer;
    buffer[0] = '\0';
    size_t used = 0;
    for (int i = 0; v && i < n; ++i) {
        const int written = std::snprintf(buffer + used, size - used, i == 0 ? first : next, v[i]);
        if (written < 0) break;
        // snprintf returns the length it wanted, so this detects a cut and keeps used below size.
        // {10, 20} in five bytes becomes "10,2".
        if (static_cast<size_t>(written) >= size - used) break;
        used += static_cast<size_t>(written);
    }
    return buffer;
}

// Reads list elements with parse(text, &end) -> value until one fails, n are read or no comma is left.
template <class T, class Parse>
int readList(const char* s, T* out, int n, Parse parse) {
    if (!s || !out || n <= 0) return 0;
    int count = 0;
    const char* p = s;
    while (count < n && *p) {
        char* end = nullptr;
        const T value = parse(p, &end);
        // An empty or unreadable element ends the list: "1,,3" yields one value.
        if (end == p) break;
        out[count++] = value;
        // Text between a number and the next comma is skipped, so "3 px,4" yields 3 and 4.
        const char* comma = std::strchr(end, ',');
        if (!comma) break;
        p = comma + 1;
    }
    return count;
}

int parseInt(const char* p, char** end) {
    // Base 0 accepts prefixes: "0x10" is 16 and "010" is 8. Where long is wider than int, the
    // checks below clamp to the int range instead of truncating.
    const long value = std::strtol(p, end, 0);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// As "%u" does: a negative text wraps around.
unsigned parseUInt(const char* p, char** end) { return static_cast<unsigned>(std::strtoul(p, end, 10)); }

bool isOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

float apply(char op, float left, float right) {
    switch (op) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        // Division: callers pass only characters that isOperator() accepted.
        default:
            return left / right;
    }
}

const char* skipSpaces(const char* p) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

}  // namespace

char* XMLHelper::FloatsToString(const float* v, int n, char* buffer, size_t size) {
    return writeList(v, n, buffer, size, "%.4f", ",%.4f");
}

char* XMLHelper::IntsToString(const int* v, int n, char* buffer, size_t size) {
    return writeList(v, n, buffer, size, "%i", ",%i");
}

char* XMLHelper::UIntsToString(const unsigned* v, int n, char* buffer, size_t size) {
    return writeList(v, n, buffer, size, "%u", ",%u");
}

int XMLHelper::StringToInts(const char* s, int* out, int n) { return readList(s, out, n, parseInt); }

int XMLHelper::StringToUInts(const char* s, unsigned* out, int n) { return readList(s, out, n, parseUInt); }

// Evaluates each element from left to right without precedence: "2+3*4,1/4" gives 20 and 0.25. The
// running result sits in out[i], and i moves on only when no operator follows the number.
int XMLHelper::StringToFloats(const char* s, float* out, int n) {
    if (!s || !out) return 0;
    int i = 0;
    char pending = 0;
    const char* p = s;
    while (i < n && *p) {
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p) break;
        // The number's extent: spaces, one sign, digits; a decimal point ends it.
        const char* q = skipSpaces(p);
        if (*q == '+' || *q == '-') ++q;
        while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
        out[i] = pending ? apply(pending, out[i], value) : value;
        q = skipSpaces(q);
        if (isOperator(*q)) {
            pending = *q;
            // Continue with the right operand of the same element; neither i nor the comma search
            // advances.
            p = q + 1;
            continue;
        }
        pending = 0;
        ++i;
        const char* comma = std::strchr(q, ',');
        if (!comma) break;
        p = comma + 1;
    }
    return i;
}

TiXmlElement* XMLHelper::SubNode(TiXmlElement* e, const char* name, bool create) {
    if (!e || !name) return nullptr;
    // Creating appends a new child even if one of that name exists. LinkEndChild passes ownership
    // to e, so the caller must not delete the result.
    if (create) return e->LinkEndChild(new TiXmlElement(name))->ToElement();
    return e->FirstChildElement(name);
}

void XMLHelper::Exchange_Int(TiXmlElement* e, const char* name, int& v, bool save) {
    if (!e || !name) return;
    if (save) {
        e->SetAttribute(name, v);
        return;
    }
    // Read into a local so that a missing or non-numeric attribute leaves v unchanged.
    int value = 0;
    if (e->QueryIntAttribute(name, &value) == TIXML_SUCCESS) v = value;
}

void XMLHelper::Exchange_UInt(TiXmlElement* e, const char* name, unsigned& v, bool save) {
    if (!e || !name) return;
    if (save) {
        // Written as text because the integer overload takes a signed int, which cannot hold
        // values such as 4000000000.
        char buffer[kBufferSize];
        std::snprintf(buffer, sizeof(buffer), "%u", v);
        e->SetAttribute(name, buffer);
        return;
    }
    unsigned value = 0;
    if (StringToUInts(e->Attribute(name), &value, 1) == 1) v = value;
}

void XMLHelper::Exchange_Float(TiXmlElement* e, const char* name, float& v, bool save) {
    if (!e || !name) return;
    if (save) {
        e->SetDoubleAttribute(name, v);
        return;
    }
    double value = 0.0;
    if (e->QueryDoubleAttribute(name, &value) == TIXML_SUCCESS) v = static_cast<float>(value);
}

void XMLHelper::Exchange_Bool(TiXmlElement* e, const char* name, bool& v, bool save) {
    if (!e || !name) return;
    if (save) {
        e->SetAttribute(name, v ? "true" : "false");
        return;
    }
    const char* text = e->Attribute(name);
    if (!text) return;
    // The comparison is case-sensitive; other spellings, such as "TRUE", leave v as it was.
    if (std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0) {
        v = true;
    } else if (std::strcmp(text, "false") == 0 || std::strcmp(text, "0") == 0) {
        v = false;
    }
}

int XMLHelper::Exchange_Ints(TiXmlElement* e, const char* name, int* v, int n, bool save) {
    if (!e || !name) return 0;
    // Loading returns how many values were read, and elements past that count keep their contents.
    // Saving returns n.
    if (!save) return StringToInts(e->Attribute(name), v, n);
    char buffer[kArrayBufferSize];
    e->SetAttribute(name, IntsToString(v, n, buffer, sizeof(buffer)));
    return n;
}

int XMLHelper::Exchange_UInts(TiXmlElement* e, const char* name, unsigned* v, int n, bool save) {
    if (!e || !name) return 0;
    if (!save) return StringToUInts(e->Attribute(name), v, n);
    char buffer[kArrayBufferSize];
    e->SetAttribute(name, UIntsToString(v, n, buffer, sizeof(buffer)));
    return n;
}

int XMLHelper::Exchange_Floats(TiXmlElement* e, const char* name, float* v, int n, bool save) {
    if (!e || !name) return 0;
    if (!save) return StringToFloats(e->Attribute(name), v, n);
    // A local buffer suffices because SetAttribute copies the text.
    char buffer[kArrayBufferSize];
    e->SetAttribute(name, FloatsToString(v, n, buffer, sizeof(buffer)));
    return n;
}

int XMLHelper::Exchange_BBox(TiXmlElement* e, const char* name, float* min, float* max, bool save) {
    if (!e || !name || !min || !max) return 0;
    // Starts from the current bounds so that a short list changes only what it supplies: "1,2"
    // replaces min[0] and min[1], and the other four values are written back unchanged.
    float box[6] = {min[0], min[1], min[2], max[0], max[1], max[2]};
    if (save) {
        e->SetAttribute(name, FloatsToString(box, 6, nullptr));
        return 6;
    }
    const int count = StringToFloats(e->Attribute(name), box, 6);
    for (int i = 0; i < 3; ++i) {
        min[i] = box[i];
        max[i] = box[i + 3];
    }
    return count;
}

}  // namespace xml
}  // namespace frw
