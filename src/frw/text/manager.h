#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <map>
#include <string>

class TiXmlDocument;

namespace frw {
namespace text {

// One text of the table: what is shown ("#" in the file has become a line
// feed) and the colour to show it in.
struct entry {
    std::string _text;
    engine::Color3B _color;
};

// Every user-visible text of the game in six languages, keyed by a text id,
// each with a colour. Filled once at start-up from "common/texts.xml"; read
// from the engine thread in the device's language.
class manager {
public:
    // The languages of the table, in the order of its maps.
    enum language { kEnglish = 0, kItalian, kGerman, kFrench, kSpanish, kPortuguese, kLanguages };

    // The process-wide table, created empty on first use.
    static manager* getInstance();

    // Adds the texts of a text file (null: "common/texts.xml") read through the
    // file manager; when it does not parse, "res/texts.xml" of the file system
    // is read instead. Ids already in the table keep their first entry. A file
    // that cannot be opened adds nothing.
    void load(const char* file);
    // Adds the texts of a text file held in memory as a terminated string;
    // false, adding nothing, when it does not parse.
    bool read(const char* xml);
    // The text of id in the current language, with its colour written to
    // colour when given. An unknown id gives "" and leaves colour alone;
    // there is no fallback to another language.
    std::string get(unsigned int id, engine::Color3B* colour);
    // The map of the platform's current language (English for every language
    // the table does not have).
    static language currentLanguage();

    // Id to entry, one map per language, indexed by language.
    std::map<int, entry> _tables[kLanguages];

private:
    manager() = default;
    // Adds the entries of a parsed table to the maps.
    void fill(const TiXmlDocument& document);
};

}  // namespace text
}  // namespace frw
