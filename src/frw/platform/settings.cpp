/*
 * Holds the game's links and service identifiers in a single object built on first use. The
 * constructor fills in a complete set of defaults, then getInstance() hands the package file to
 * read(), which overwrites just the values that pass their check. A missing file, a failed parse
 * or an unfit entry therefore leaves the defaults standing.
 */
#include "frw/platform/settings.h"

#include "engine/platform/XmlText.h"
#include "frw/file/manager.h"

#include <tinyxml.h>

#include <cstring>

namespace frw {
namespace platform {

namespace {

constexpr const char* kFile = "common/settings.xml";
// Room for an identifier in the 256-byte records of the achievements' retry file.
constexpr std::size_t kLongestId = 255;

// Accepts 1 to 255 digits and nothing else: "5213" passes, while "-5", " 5" and an empty text
// fail.
bool isDecimalId(const char* text) {
    if (!text || !*text || std::strlen(text) > kLongestId) return false;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    return true;
}

void takeLink(const TiXmlElement* root, const char* element, std::string& value) {
    const TiXmlElement* found = root->FirstChildElement(element);
    const char* link = found ? found->Attribute("link") : nullptr;
    // An empty link counts as absent, so the file cannot blank out a default.
    if (link && *link) value = link;
}

// The element may be null, so callers can pass the result of a failed lookup straight in.
void takeId(const TiXmlElement* element, const char* attribute, std::string& value) {
    const char* id = element ? element->Attribute(attribute) : nullptr;
    if (isDecimalId(id)) value = id;
}

}  // namespace

settings* settings::_instance = nullptr;

settings::settings()
    : _storeLink("market://details?id=com.quillon.fizzlecrate"),
      _pictureLink("https://narwell.example/fizzlecrate/result.png"),
      _facebookAppId("318457295064112"),
      _leaderboardId("5213"),
      _achievementIds{"17311", "17313", "17315", "17317", "17319", "17321", "17323", "17325", "17327", "17329"} {}

settings* settings::getInstance() {
    if (_instance) return _instance;
    _instance = new settings();
    file::manager* files = file::manager::getInstance();
    if (file::StreamFile* stream = files ? files->open(kFile, "rt", nullptr, 0) : nullptr) {
        _instance->read(reinterpret_cast<const char*>(stream->buffer()));
        files->close(stream);
    }
    return _instance;
}

// The strings die with the object: references obtained from the getters must not be used after
// this call.
void settings::destroy() {
    delete _instance;
    _instance = nullptr;
}

bool settings::read(const char* xml) {
    if (!xml) return false;
    TiXmlDocument document;
    // Parsing goes into a local document before a field is touched, which is why a failure changes
    // nothing.
    if (!engine::parseXml(document, xml, std::strlen(xml), TIXML_ENCODING_UTF8)) return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    takeLink(root, "store", _storeLink);
    takeLink(root, "picture", _pictureLink);
    takeId(root->FirstChildElement("socialnetwork"), "appid", _facebookAppId);
    takeId(root->FirstChildElement("leaderboard"), "id", _leaderboardId);
    const TiXmlElement* list = root->FirstChildElement("achievements");
    for (const TiXmlElement* entry = list ? list->FirstChildElement("achievement") : nullptr; entry;
         entry = entry->NextSiblingElement("achievement")) {
        // Entries may come in any order, and of several valid ones for the same index the last
        // wins. Index 9 is taken, 10 is skipped.
        int index = -1;
        if (entry->QueryIntAttribute("index", &index) != TIXML_SUCCESS) continue;
        if (index < 0 || index >= kAchievements) continue;
        takeId(entry, "id", _achievementIds[static_cast<std::size_t>(index)]);
    }
    return true;
}

const std::string& settings::achievementId(int index) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    if (index < 0 || index >= kAchievements) return none;
    return _achievementIds[static_cast<std::size_t>(index)];
}

}  // namespace platform
}  // namespace frw
