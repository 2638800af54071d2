#pragma once

#include <string>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

namespace frw {
namespace xml {

// An XML file opened with TinyXML, and typed reads of its attributes.
class XmlWrapper {
public:
    XmlWrapper();
    ~XmlWrapper();

    XmlWrapper(const XmlWrapper&) = delete;
    XmlWrapper& operator=(const XmlWrapper&) = delete;

    // Loads file from the file system (as UTF-8 when utf8, else of unknown
    // encoding) and takes its first element; false when it does not parse or
    // has no element. A new load replaces the old document.
    bool load(const char* file, bool utf8);

    // The attribute as a float; TinyXML's query result (TIXML_SUCCESS,
    // TIXML_NO_ATTRIBUTE, TIXML_WRONG_TYPE); out is set only on success.
    int getFloat(TiXmlElement* e, const char* name, float* out);
    // The attribute as an int; TinyXML's query result.
    int getInt(TiXmlElement* e, const char* name, int* out);
    // The attribute's text, empty when missing (out may be null).
    void getString(TiXmlElement* e, const char* name, std::string* out);
    // True exactly when the attribute's text is "true".
    void getBool(TiXmlElement* e, const char* name, bool* out);

    // Owned; null before a load.
    TiXmlDocument* _document;
    // The document's first element, as a node and as an element; null when none.
    TiXmlNode* _rootNode;
    TiXmlElement* _root;
};

}  // namespace xml
}  // namespace frw
