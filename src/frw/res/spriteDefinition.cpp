/*
 * Parses sprite-definition XML into plain data and works out which atlas files belong to it.
 * read() finds the matching CHARACTER elements and passes each ANIMATION to readAnimation(), which
 * in turn calls readFrame() for its FRAME children. Attributes go through text(), integer() and
 * real(), so a missing or unreadable one becomes a fallback instead of an error.
 */
#include "frw/res/spriteDefinition.h"

#include "engine/platform/XmlText.h"

#include <tinyxml.h>

#include <cmath>

namespace frw {
namespace res {

namespace {

std::string text(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : "";
}

int integer(const TiXmlElement* e, const char* name, int fallback) {
    int value = fallback;
    return e->QueryIntAttribute(name, &value) == TIXML_SUCCESS ? value : fallback;
}

// Non-finite numbers read as missing: nothing downstream can place a sprite at NaN.
float real(const TiXmlElement* e, const char* name, float fallback) {
    double value = 0.0;
    if (e->QueryDoubleAttribute(name, &value) != TIXML_SUCCESS || !std::isfinite(value)) return fallback;
    // A double such as 1e300 is finite but becomes infinity as a float, hence the second check.
    const float narrowed = static_cast<float>(value);
    return std::isfinite(narrowed) ? narrowed : fallback;
}

spriteDefinition::frameData readFrame(const TiXmlElement* e) {
    spriteDefinition::frameData f;
    f.tex = text(e, "tex");
    f.frameWidth = integer(e, "frame_width", 0);
    f.frameHeight = integer(e, "frame_height", 0);
    f.trimX = integer(e, "trimx", 0);
    f.trimY = integer(e, "trimy", 0);
    f.slotX = integer(e, "slotx", 0);
    f.slotY = integer(e, "sloty", 0);
    f.delay = integer(e, "delay", 0);
    f.realSizeX = integer(e, "real_size_x", 0);
    f.realSizeY = integer(e, "real_size_y", 0);
    f.u0 = real(e, "u0", 0.0f);
    f.v0 = real(e, "v0", 0.0f);
    f.u1 = real(e, "u1", 0.0f);
    f.v1 = real(e, "v1", 0.0f);
    f.scaleX = real(e, "scalex", 1.0f);
    f.scaleY = real(e, "scaley", 1.0f);
    return f;
}

spriteDefinition::animationData readAnimation(const TiXmlElement* e) {
    spriteDefinition::animationData a;
    a.name = text(e, "name");
    a.hotspotX = real(e, "hotspotx", 0.0f);
    a.hotspotY = real(e, "hotspoty", 0.0f);
    // The comparison is exact: "TRUE" or "1" reads as false.
    a.loop = text(e, "loop") == "true";
    for (const TiXmlElement* f = e->FirstChildElement("FRAME"); f; f = f->NextSiblingElement("FRAME")) {
        a.frames.push_back(readFrame(f));
    }
    return a;
}

}  // namespace

bool spriteDefinition::read(const char* data, size_t size, const char* character, spriteDefinition* out) {
    if (!out) return false;
    // Cleared before the other checks, so an early failure leaves no animations from a previous
    // read.
    out->animations.clear();
    if (!data) return false;
    TiXmlDocument document;
    if (!engine::parseXml(document, data, size, TIXML_ENCODING_UNKNOWN)) return false;
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* asset = root ? root->FirstChildElement("Asset") : nullptr;
    const TiXmlElement* first = asset ? asset->FirstChildElement("CHARACTER") : nullptr;
    if (!first) return false;
    // Null matches a CHARACTER with an empty or absent name, because text() returns an empty
    // string for both.
    const std::string wanted = character ? character : "";
    bool found = false;
    for (const TiXmlElement* c = first; c; c = c->NextSiblingElement("CHARACTER")) {
        if (text(c, "name") != wanted) continue;
        // Set even when the CHARACTER has no ANIMATION, so true can come with an empty list.
        found = true;
        for (const TiXmlElement* a = c->FirstChildElement("ANIMATION"); a; a = a->NextSiblingElement("ANIMATION")) {
            out->animations.push_back(readAnimation(a));
        }
    }
    return found;
}

std::string spriteDefinition::directoryOf(const char* file) {
    if (!file) return "";
    const std::string path = file;
    const size_t slash = path.find_last_of("/\\");
    // The slash is kept: "gfx/hero.xml" gives "gfx/", ready for a file name to be appended.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<std::string> spriteDefinition::atlasCandidates(const char* file, const std::string& tex) {
    // With "gfx/hero.xml" and tex "hero_0" the base is "gfx/hero_0".
    const std::string base = directoryOf(file) + tex;
    return {base + ".png", base + ".jpg", base + ".pvr"};
}

}  // namespace res
}  // namespace frw
