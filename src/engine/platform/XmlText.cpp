/*
 * Loads XML into a TiXmlDocument from memory or from disk; the file version reads all the bytes
 * and hands them to the memory version, so both give the parser a zero-padded copy.
 */
#include "engine/platform/XmlText.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {
// Longer than the longest UTF-8 sequence TinyXML may skip over.
constexpr size_t kPadding = 16;
}  // namespace

bool parseXml(TiXmlDocument& document, const char* data, size_t size, TiXmlEncoding encoding) {
    if (!data) return false;
    std::string text(data, size);
    text.append(kPadding, '\0');
    document.Parse(text.c_str(), nullptr, encoding);
    return !document.Error();
}

bool parseXmlFile(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding) {
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseXml(document, text.data(), text.size(), encoding);
}

}  // namespace engine
