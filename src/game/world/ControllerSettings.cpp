#include "game/world/ControllerSettings.h"

#include "engine/platform/XmlText.h"
#include "frw/file/manager.h"

#include <tinyxml.h>

#include <cmath>
#include <memory>

namespace {

// A finite number keeps the value; a missing, malformed or non-finite one
// leaves the default (a NaN speed would put the ball nowhere).
void readValue(const TiXmlElement* e, const char* name, double* value) {
    double read = 0.0;
    if (e->QueryDoubleAttribute(name, &read) == TIXML_SUCCESS && std::isfinite(read)) *value = read;
}

// Takes the values of a parsed document; one without a root element or
// without an `iphone` child changes nothing.
void applyDocument(const TiXmlDocument& document, ControllerSettings* settings) {
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* values = root ? root->FirstChildElement("iphone") : nullptr;
    if (!values) return;
    readValue(values, "distanceToRun", &settings->distanceToRun);
    readValue(values, "maxspeed", &settings->maxspeed);
    readValue(values, "kSpeed", &settings->kSpeed);
}

}  // namespace

bool ControllerSettings::loadFile(const std::string& path) {
    TiXmlDocument document;
    if (!engine::parseXmlFile(document, path, TIXML_ENCODING_UNKNOWN)) return false;
    applyDocument(document, this);
    return true;
}

bool ControllerSettings::loadMemory(const char* data, size_t size) {
    if (!data || size == 0) return false;
    TiXmlDocument document;
    if (!engine::parseXml(document, data, size, TIXML_ENCODING_UNKNOWN)) return false;
    applyDocument(document, this);
    return true;
}

bool ControllerSettings::load() {
    frw::file::manager* files = frw::file::manager::getInstance();
    if (!files) return false;
    if (loadFile(files->getWriteablePath() + kWritableFile)) return true;
    unsigned long size = 0;
    const std::string path = files->fullPathFromRelativePath(kPackageFile);
    std::unique_ptr<unsigned char[]> bytes(files->getFileData(path.c_str(), "rb", &size));
    return bytes && loadMemory(reinterpret_cast<const char*>(bytes.get()), size);
}
