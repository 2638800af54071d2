#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace engine {

// Parses size bytes of XML (they need not end with a NUL; a NUL inside ends the
// text there) into document. TinyXML can step over the terminator when a text
// ends inside a multi-byte UTF-8 sequence and read on, so every parse of the
// game's files goes through this copy padded with zeros. False when the text
// does not parse.
bool parseXml(TiXmlDocument& document, const char* data, size_t size, TiXmlEncoding encoding);

// Reads a whole file from the file system and parses it as parseXml does.
bool parseXmlFile(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding);

}  // namespace engine
