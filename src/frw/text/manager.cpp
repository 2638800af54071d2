/*
 * Fills one id-to-text map per language from an XML table and answers lookups in the device's
 * language. load() fetches the file and passes its contents to read(), which parses them and hands
 * the document to fill(); a failed parse sends load() on to the second file. get() asks the
 * platform for the language on every call and finds texts only once the maps are filled.
 */
#include "frw/text/manager.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileWarning.h"
#include "engine/platform/XmlText.h"
#include "frw/file/manager.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

namespace frw {
namespace text {

namespace {

const char* const kDefaultFile = "common/texts.xml";
const char* const kFallbackFile = "res/texts.xml";

// The language elements in the order they are read: a colour on one carries
// over to the ones after it that have none.
struct languageElement {
    const char* name;
    // Index into _tables, stored beside the name because the read order differs from the enum's:
    // "ita" comes first but fills map 1.
    manager::language table;
};
const languageElement kReadOrder[] = {
    {"ita", manager::kItalian}, {"eng", manager::kEnglish}, {"ger", manager::kGerman},
    {"fra", manager::kFrench},  {"spa", manager::kSpanish}, {"por", manager::kPortuguese},
};

// Reads "r,g,b" into the three values, as "%d,%d,%d" would: reading stops
// at the first part that does not parse, and the rest keep their values.
void readColour(const TiXmlElement* e, long (&rgb)[3]) {
    const char* text = e->Attribute("color");
    for (int i = 0; text && i < 3; ++i) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end == text) return;
        rgb[i] = value;
        // Anything but a comma after the number ends the list. "255,x,10" sets only the first
        // value, because "x" does not parse.
        text = *end == ',' ? end + 1 : nullptr;
    }
}

}  // namespace

manager* manager::getInstance() {
    static manager instance;
    return &instance;
}

manager::language manager::currentLanguage() {
    switch (engine::Application::getInstance()->getCurrentLanguage()) {
        case engine::kLanguageItalian:
            return kItalian;
        case engine::kLanguageGerman:
            return kGerman;
        case engine::kLanguageFrench:
            return kFrench;
        case engine::kLanguageSpanish:
            return kSpanish;
        case engine::kLanguagePortuguese:
            return kPortuguese;
        default:
            return kEnglish;
    }
}

void manager::load(const char* file) {
    file::manager* files = file::manager::getInstance();
    file::StreamFile* stream = files ? files->open(file ? file : kDefaultFile, "rt", nullptr, 0) : nullptr;
    if (!stream) return engine::warnUnusableFile(file ? file : kDefaultFile, "texts left blank");
    // Parse before closing: read() works on the stream's own buffer. The entries hold copies of
    // the words, so they outlive it.
    const bool parsed = read(reinterpret_cast<const char*>(stream->buffer()));
    files->close(stream);
    if (parsed) return;
    engine::warnUnusableFile(file ? file : kDefaultFile, "texts left blank");
    // The file system's copy, in whatever encoding its declaration names.
    TiXmlDocument fallback;
    if (engine::parseXmlFile(fallback, kFallbackFile, TIXML_ENCODING_UNKNOWN)) fill(fallback);
}

bool manager::read(const char* xml) {
    TiXmlDocument document;
    if (!xml || !engine::parseXml(document, xml, std::strlen(xml), TIXML_ENCODING_UTF8)) return false;
    fill(document);
    return true;
}

void manager::fill(const TiXmlDocument& document) {
    const TiXmlElement* root = document.RootElement();
    if (!root) return;
    for (const TiXmlElement* id = root->FirstChildElement("id"); id; id = id->NextSiblingElement("id")) {
        int key = 0;
        id->QueryIntAttribute("value", &key);
        // Each id starts again from black. With red on the id and green on "ger", Italian and
        // English stay red while German and the languages read after it turn green.
        long rgb[3] = {0, 0, 0};
        readColour(id, rgb);
        for (const languageElement& language : kReadOrder) {
            const TiXmlElement* e = id->FirstChildElement(language.name);
            if (!e) continue;
            const char* words = e->Attribute("text");
            // An element with neither attribute still gets an empty entry in the carried colour;
            // its own colour is not read.
            if (!words) words = e->Attribute("value");
            std::string text;
            if (words) {
                readColour(e, rgb);
                text = words;
                for (char& c : text) {
                    if (c == '#') c = '\n';
                }
            }
            // Values outside 0..255 keep their low eight bits.
            const engine::Color3B colour(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                                         static_cast<uint8_t>(rgb[2]));
            // emplace leaves an existing key alone. This is decided per language, so a repeated id
            // can still supply a language its first element lacked.
            _tables[language.table].emplace(key, entry{text, colour});
        }
    }
}

std::string manager::get(unsigned int id, engine::Color3B* colour) {
    const std::map<int, entry>& table = _tables[currentLanguage()];
    // The keys are signed, so the id is converted to match: 4294967295 looks up key -1.
    const auto it = table.find(static_cast<int>(id));
    if (it == table.end()) return std::string();
    if (colour) *colour = it->second._color;
    return it->second._text;
}

}  // namespace text
}  // namespace frw
