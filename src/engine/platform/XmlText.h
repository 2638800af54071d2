#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace engine {

// Deepest nesting of elements a parse accepts; the game's files stay under 10.
constexpr int kMaxXmlDepth = 256;

// Parses size bytes of XML (they need not end with a NUL; a NUL inside ends the
// text there) into document. TinyXML can step over the terminator when a text
// ends inside a multi-byte UTF-8 sequence and read on, so every parse of the
// game's files goes through this copy padded with zeros. False when the text
// does not parse or nests elements deeper than kMaxXmlDepth.
bool parseXml(TiXmlDocument& document, const char* data, size_t size, TiXmlEncoding encoding);

// Reads a whole file from the file system (a regular file within the size
// limit of readFileFromDisk) and parses it as parseXml does.
bool parseXmlFile(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding);

// Whether no element of the text lies deeper than maxDepth.
bool nestedWithin(const char* data, size_t size, int maxDepth);

}  // namespace engine
