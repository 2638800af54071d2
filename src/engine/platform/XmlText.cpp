#include "engine/platform/XmlText.h"

#include "engine/platform/FileUtils.h"

#include <cstring>
#include <memory>

namespace engine {

namespace {
// Longer than the longest UTF-8 sequence TinyXML may skip over.
constexpr size_t kPadding = 16;

// The end of a construct that starts at `from` and ends with `close`, or `end`.
const char* skipPast(const char* from, const char* end, const char* close) {
    const size_t length = std::strlen(close);
    for (const char* at = from; at + length <= end; ++at) {
        if (std::memcmp(at, close, length) == 0) return at + length;
    }
    return end;
}

// The end of a start or end tag whose "<" is at `from`: its ">" outside quoted values.
const char* tagEnd(const char* from, const char* end) {
    char quote = 0;
    for (const char* at = from; at < end; ++at) {
        if (quote) {
            if (*at == quote) quote = 0;
        } else if (*at == '"' || *at == '\'') {
            quote = *at;
        } else if (*at == '>') {
            return at;
        }
    }
    return end;
}

}  // namespace

// TinyXML parses and frees elements recursively, so a deep enough nest
// overflows the stack. Counting before parsing takes no recursion: comments,
// CDATA sections, declarations and quoted values are stepped over, so their
// text never counts as an element.
bool nestedWithin(const char* data, size_t size, int maxDepth) {
    const char* at = data;
    const char* end = data + size;
    int depth = 0;
    while (at < end) {
        const char* open = static_cast<const char*>(std::memchr(at, '<', static_cast<size_t>(end - at)));
        if (!open) return true;
        const size_t left = static_cast<size_t>(end - open);
        if (left >= 4 && std::memcmp(open, "<!--", 4) == 0) {
            at = skipPast(open + 4, end, "-->");
        } else if (left >= 9 && std::memcmp(open, "<![CDATA[", 9) == 0) {
            at = skipPast(open + 9, end, "]]>");
        } else if (left >= 2 && open[1] == '?') {
            at = skipPast(open + 2, end, "?>");
        } else {
            const char* close = tagEnd(open, end);
            if (left >= 2 && open[1] == '/') {
                depth = depth > 0 ? depth - 1 : 0;
            } else if (left >= 2 && open[1] != '!' && (close == end || close[-1] != '/')) {
                if (++depth > maxDepth) return false;
            }
            at = close == end ? end : close + 1;
        }
    }
    return true;
}

bool parseXml(TiXmlDocument& document, const char* data, size_t size, TiXmlEncoding encoding) {
    if (!data) return false;
    // A NUL ends the text for TinyXML, so it ends the count too.
    const void* nul = std::memchr(data, '\0', size);
    const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - data) : size;
    if (!nestedWithin(data, length, kMaxXmlDepth)) return false;
    std::string text(data, length);
    text.append(kPadding, '\0');
    document.Parse(text.c_str(), nullptr, encoding);
    return !document.Error();
}

bool parseXmlFile(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding) {
    unsigned long size = 0;
    const std::unique_ptr<unsigned char[]> data(readFileFromDisk(path, &size));
    return data && parseXml(document, reinterpret_cast<const char*>(data.get()), size, encoding);
}

}  // namespace engine
