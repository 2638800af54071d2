/*
 * Parses an XML file into a TinyXML document that the wrapper owns, and reads typed attributes
 * from elements. Element pointers belong to that document, so they are valid only until the next
 * load or the wrapper's end.
 */
#include "frw/xml/XmlWrapper.h"

#include "engine/platform/XmlText.h"

#include <tinyxml.h>

namespace frw {
namespace xml {

XmlWrapper::XmlWrapper() : _document(nullptr), _rootNode(nullptr), _root(nullptr) {}

XmlWrapper::~XmlWrapper() { delete _document; }

bool XmlWrapper::load(const char* file, bool utf8) {
    // The old document goes before the new file is tried, so a file that cannot be parsed leaves
    // both root pointers null, not the earlier content.
    delete _document;
    _document = new TiXmlDocument();
    _root = nullptr;
    _rootNode = nullptr;
    if (!file || !engine::parseXmlFile(*_document, file, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN)) {
        return false;
    }
    _root = _document->FirstChildElement();
    _rootNode = _root;
    return !_document->Error() && _root;
}

int XmlWrapper::getFloat(TiXmlElement* e, const char* name, float* out) {
    if (!e || !name) return TIXML_NO_ATTRIBUTE;
    double value = 0.0;
    const int result = e->QueryDoubleAttribute(name, &value);
    if (result == TIXML_SUCCESS && out) *out = static_cast<float>(value);
    return result;
}

int XmlWrapper::getInt(TiXmlElement* e, const char* name, int* out) {
    if (!e || !name) return TIXML_NO_ATTRIBUTE;
    int value = 0;
    const int result = e->QueryIntAttribute(name, &value);
    if (result == TIXML_SUCCESS && out) *out = value;
    return result;
}

void XmlWrapper::getString(TiXmlElement* e, const char* name, std::string* out) {
    if (!out) return;
    const char* value = e && name ? e->Attribute(name) : nullptr;
    *out = value ? value : "";
}

void XmlWrapper::getBool(TiXmlElement* e, const char* name, bool* out) {
    if (!out) return;
    std::string value;
    // A missing attribute reads as empty text and so gives false, as do "1" and "True".
    getString(e, name, &value);
    *out = value == "true";
}

}  // namespace xml
}  // namespace frw
