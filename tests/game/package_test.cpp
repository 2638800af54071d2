// The committed application package, checked through the game's own readers:
// every file the code and the manifest name exists for both device classes,
// every sound decodes, every font loads and draws every text, the text table
// holds every text the game shows, and every sprite definition loads with the
// animations the game plays.

#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"
#include "engine/director/Director.h"
#include "engine/label/BMFontConfiguration.h"
#include "engine/label/LabelBMFont.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "frw/res/animation.h"
#include "frw/res/sprite.h"
#include "frw/text/format.h"
#include "support/FileSandbox.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::FileSandbox;

const char* const kLanguages[] = {"eng", "ita", "ger", "fra", "spa", "por"};

// Every text id the game shows.
const int kTextIds[] = {1000, 1001, 1002, 2000, 2001, 3000, 4000, 4001, 4002, 5000, 5001, 5002, 6000, 6001, 6002,
                        6003, 6004, 6005, 6006, 6007, 6008, 6009, 7002, 7003, 8000, 9000, 9001, 9002, 9003, 10009};

// Names in the code that are not package files.
const std::set<std::string> kNotInPackage = {
    "res/texts.xml",  // the text table's fallback, read from the file system
};

// Names the code builds with a number, and the numbers it uses.
struct NumberedName {
    const char* format;
    int first, last;
};
const NumberedName kNumberedNames[] = {
    {"game/set/Set%02d.jpg", 1, 8},  // one background per area
};

// The effect layers the bonus effects build by name.
const char* const kEffectLayers[] = {"Smoke",          "Skull",        "Light",      "TakeBonus", "Vortex_Down",
                                     "Vortex_Up",      "Gemma",        "Cuore_Down", "Cuore_Mid", "Cuore_Up",
                                     "Explosion_Down", "Explosion_Up", "Fiore_Down", "Fiore_Up"};

// The balls of every type, and what the game scene's sprite batch draws: the
// balls with their shadow and explosions, all cut from the batch's atlas.
const std::set<std::string> kBallCharacters = {"sfera_nera",  "sfera_blue",   "sfera_verde",  "sfera_viola",
                                               "sfera_rossa", "sfera_bianca", "sfera_gialla", "sfera_trasparente",
                                               "sfera_mix",   "sfera_special"};
const std::set<std::string> kBatchExtras = {"sfera_ombra", "esplosione1", "esplosione2", "esplosione3"};
const char* const kBatchAtlas = "game/items/textures_game_items0.png";

std::string readFile(const std::string& path) { return FileSandbox::contents(path); }

// The string literals of C++ source text; comments are skipped.
std::vector<std::string> stringLiterals(const std::string& code) {
    std::vector<std::string> found;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '/' && next == '/') {
            i = code.find('\n', i);
        } else if (c == '/' && next == '*') {
            i = code.find("*/", i + 2);
            if (i != std::string::npos) i += 2;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(code[i - 1]))))) {
            std::string text;
            for (++i; i < code.size() && code[i] != c; ++i) {
                if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
                text += code[i];
            }
            if (c == '"') found.push_back(text);
            ++i;
        } else {
            ++i;
        }
        if (i == std::string::npos) break;
    }
    return found;
}

// The package paths named in the sources under src/, without a leading "/",
// each with the source file that names it.
std::map<std::string, std::string> pathsInTheCode() {
    static const std::regex kPackagePath(
        R"(/?((?:[A-Za-z0-9_]+/)+[A-Za-z0-9_%.-]+\.(?:xml|png|jpg|fnt|font|ogg|plist)))");
    std::map<std::string, std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(testsupport::sourceDir() + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        for (const std::string& literal : stringLiterals(readFile(entry.path().string()))) {
            std::smatch match;
            if (std::regex_match(literal, match, kPackagePath)) paths.emplace(match[1].str(), entry.path().string());
        }
    }
    return paths;
}

// Decodes UTF-8 text into code points; a malformed sequence gives U+FFFD.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && i + length <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const unsigned char part = static_cast<unsigned char>(text[i + k]);
            whole = (part & 0xC0) == 0x80;
            code = (code << 6) | (part & 0x3F);
        }
        codes.push_back(whole ? code : 0xFFFD);
        i += whole ? length : 1;
    }
    return codes;
}

// The text table as the game reads it: id, then language element, then the
// shown text ("#" already turned into a line feed). The first element of a
// language in an id counts; "text" wins over "value".
using TextTable = std::map<int, std::map<std::string, std::string>>;

bool readTextTable(const std::string& path, TextTable& table) {
    TiXmlDocument document;
    const std::string xml = readFile(path);
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement()) return false;
    for (const TiXmlElement* id = document.RootElement()->FirstChildElement("id"); id;
         id = id->NextSiblingElement("id")) {
        int value = 0;
        id->QueryIntAttribute("value", &value);
        for (const char* language : kLanguages) {
            const TiXmlElement* element = id->FirstChildElement(language);
            if (!element || table[value].count(language)) continue;
            const char* text = element->Attribute("text") ? element->Attribute("text") : element->Attribute("value");
            std::string shown = text ? text : "";
            for (char& c : shown) {
                if (c == '#') c = '\n';
            }
            table[value][language] = shown;
        }
    }
    return true;
}

std::string hex(uint32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

// One device class of the package at a time, opened as the game opens it.
class PackageTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(testsupport::packageDir());
        files->setResourceDirectory(GetParam());
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontConfiguration::purgeCache();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::reset();
    }

    // The device folder, ending with "/".
    std::string folder() const { return testsupport::packageDir() + "/" + GetParam() + "/"; }
    bool holds(const std::string& rel) const { return fs::is_regular_file(folder() + rel); }
    // Files of the device folder under sub (empty: all) with an extension, as package paths.
    std::vector<std::string> filesWith(const std::string& sub, const std::string& extension) const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder() + sub)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                found.push_back(fs::relative(entry.path(), folder()).generic_string());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    TextTable texts() const {
        TextTable table;
        EXPECT_TRUE(readTextTable(folder() + "common/texts.xml", table)) << "common/texts.xml does not parse";
        return table;
    }

    // Starts the file manager and puts the engine's folders back afterwards;
    // SetUp points them at the real package.
    FileSandbox sandbox;
};

TEST_P(PackageTest, EveryFileOfTheManifestExists) {
    const std::string manifest = readFile(testsupport::sourceDir() + "/tools/package/manifest.txt");
    ASSERT_NE(manifest, "<missing>");
    std::vector<std::string> missing;
    size_t listed = 0;
    size_t start = 0;
    while (start < manifest.size()) {
        size_t end = manifest.find('\n', start);
        if (end == std::string::npos) end = manifest.size();
        const std::string rel = manifest.substr(start, end - start);
        start = end + 1;
        if (rel.empty()) continue;
        ++listed;
        if (!holds(rel)) missing.push_back(rel);
    }
    EXPECT_GT(listed, 100u);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_P(PackageTest, EveryFileTheCodeNamesExists) {
    const std::map<std::string, std::string> paths = pathsInTheCode();
    EXPECT_TRUE(paths.count("common/texts.xml")) << "the scan of the sources found nothing";
    std::vector<std::string> missing;
    for (const auto& [rel, source] : paths) {
        if (kNotInPackage.count(rel)) continue;
        if (rel.find('%') == std::string::npos) {
            if (!holds(rel)) missing.push_back(rel + " (named in " + source + ")");
            continue;
        }
        const NumberedName* numbered = nullptr;
        for (const NumberedName& name : kNumberedNames) {
            if (rel == name.format) numbered = &name;
        }
        if (!numbered) {
            missing.push_back(rel + " (named in " + source + "): list its numbers in kNumberedNames");
            continue;
        }
        for (int n = numbered->first; n <= numbered->last; ++n) {
            char name[256];
            std::snprintf(name, sizeof(name), numbered->format, n);
            if (!holds(name)) missing.push_back(std::string(name) + " (named in " + source + ")");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_P(PackageTest, EverySoundDecodes) {
    auto output = std::make_unique<audio::NullOutput>();
    std::unique_ptr<audio::Speaker> speaker = audio::Speaker::create(std::move(output));
    ASSERT_NE(speaker, nullptr);
    const std::vector<std::string> sounds = filesWith("Sounds", ".ogg");
    // Nine music pieces and twenty effects.
    EXPECT_GE(sounds.size(), 29u);
    for (const std::string& rel : sounds) {
        const std::string data = readFile(folder() + rel);
        audio::Sound* sound = speaker->createSound(data.data(), data.size());
        EXPECT_NE(sound, nullptr) << rel << " does not decode";
        if (sound) sound->release();
    }
}

TEST_P(PackageTest, EveryFontLoadsAndDrawsEveryText) {
    const TextTable table = texts();
    const std::vector<std::string> fonts = filesWith("fonts", ".fnt");
    EXPECT_GE(fonts.size(), 5u);
    std::vector<std::string> faults;
    for (const std::string& rel : fonts) {
        auto* label = new engine::LabelBMFont();
        if (!label->initWithString("Fizzle Crate", rel)) {
            faults.push_back(rel + " does not load");
            label->release();
            continue;
        }
        const engine::BMFontConfiguration* font = label->getConfiguration();
        for (const std::string& page : font->getPageFiles()) {
            if (!fs::is_regular_file(page)) faults.push_back(rel + ": page " + page + " is missing");
        }
        for (const char* language : kLanguages) {
            std::set<uint32_t> lacking;
            for (const auto& [id, byLanguage] : table) {
                const auto text = byLanguage.find(language);
                if (text == byLanguage.end()) continue;
                for (uint32_t code : codePoints(text->second)) {
                    if (code != '\n' && !font->glyph(code)) lacking.insert(code);
                }
            }
            for (uint32_t code : lacking) faults.push_back(rel + " (" + language + "): no glyph for " + hex(code));
        }
        label->release();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_P(PackageTest, EveryTextIsThereInSixLanguagesWithItsConversions) {
    const TextTable table = texts();
    std::vector<std::string> faults;
    for (int id : kTextIds) {
        for (const char* language : kLanguages) {
            const auto entry = table.find(id);
            if (entry == table.end() || !entry->second.count(language) || entry->second.at(language).empty()) {
                faults.push_back(std::to_string(id) + " has no " + language + " text");
            }
        }
    }
    // The formats, filled as the game fills them; a text whose conversions
    // differ comes back unformatted.
    const std::string device = "Zivaz's phone";
    for (const auto& [id, byLanguage] : table) {
        for (const auto& [language, text] : byLanguage) {
            const std::string where = std::to_string(id) + " (" + language + ")";
            if (id == 7002) {
                if (frw::text::checkedFormat(text.c_str(), {device}).find(device) == std::string::npos) {
                    faults.push_back(where + " does not take one %s");
                }
            } else if (id == 7003) {
                // Device name, level, area, total points, stars of the level.
                const std::string filled = frw::text::checkedFormat(text.c_str(), {device, 7, 3, 123456, 2});
                if (filled.find(device) == std::string::npos || filled.find("123456") == std::string::npos) {
                    faults.push_back(where + " does not take %s and four %d");
                }
            } else if (text.find('%') != std::string::npos) {
                // Labels printf-format what they show; a plain text has no conversion.
                faults.push_back(where + " holds a '%'");
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Animations a character must have by name, with the frames the game relies
// on: at least that many, or exactly that many where it picks frames by number.
struct Need {
    const char* animation;
    size_t frames;
    bool exact;
};

std::vector<Need> needsOf(const std::string& character) {
    if (character == "sfera_mix") return {{"idle", 9, true}, {"flash", 2, false}, {"gameover", 1, false}};
    if (kBallCharacters.count(character)) return {{"idle", 1, false}, {"flash", 1, false}, {"gameover", 1, false}};
    if (character.rfind("mouse_", 0) == 0) return {{"idle", 1, false}, {"help", 1, false}, {"escape", 1, false}};
    if (character == "mappa_icons") return {{"locked", 1, false}, {"unlocked", 1, false}, {"status", 1, false}};
    if (character == "menu_character") return {{"zivaz", 1, false}, {"rurir", 1, false}};
    if (character == "achievements") return {{"idle", 10, true}};
    // The stars play their animations by number, one per star.
    if (character == "gui_stars" || character == "changelevel_stars") return {};
    return {{"idle", 1, false}};
}

// The CHARACTER names of a sprite-definition file; empty for other XML files.
std::vector<std::string> charactersOf(const std::string& path) {
    TiXmlDocument document;
    const std::string xml = readFile(path);
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    std::vector<std::string> names;
    const TiXmlElement* asset = document.RootElement() ? document.RootElement()->FirstChildElement("Asset") : nullptr;
    for (const TiXmlElement* c = asset ? asset->FirstChildElement("CHARACTER") : nullptr; c;
         c = c->NextSiblingElement("CHARACTER")) {
        if (c->Attribute("name")) names.push_back(c->Attribute("name"));
    }
    return names;
}

TEST_P(PackageTest, EverySpriteDefinitionLoadsWithTheAnimationsTheGamePlays) {
    engine::Texture2D* batchAtlas = engine::TextureCache::getInstance()->addImage(kBatchAtlas);
    ASSERT_NE(batchAtlas, nullptr) << kBatchAtlas;
    std::vector<std::string> faults;
    std::set<std::string> loaded;
    for (const std::string& rel : filesWith("", ".xml")) {
        for (const std::string& character : charactersOf(folder() + rel)) {
            const std::string where = rel + " " + character;
            frw::res::sprite* s = frw::res::sprite::create(rel.c_str(), character.c_str());
            if (!s || !s->_texture) {
                faults.push_back(where + ": does not load with its atlas");
                if (s) s->release();
                continue;
            }
            loaded.insert(character);
            for (const Need& need : needsOf(character)) {
                const frw::res::animation* a = s->getAnimation(need.animation);
                const size_t frames = a ? a->_frames.size() : 0;
                if (need.exact ? frames != need.frames : frames < need.frames) {
                    faults.push_back(where + ": \"" + need.animation + "\" has " + std::to_string(frames) +
                                     " frames, needs " + (need.exact ? "" : "at least ") + std::to_string(need.frames));
                }
            }
            if ((character == "gui_stars" || character == "changelevel_stars") && s->_animations.size() < 3) {
                faults.push_back(where + ": needs an animation per star");
            }
            if ((kBallCharacters.count(character) || kBatchExtras.count(character)) && s->_texture != batchAtlas) {
                faults.push_back(where + ": must take its frames from " + kBatchAtlas);
            }
            s->release();
        }
    }
    for (const std::set<std::string>* required : {&kBallCharacters, &kBatchExtras}) {
        for (const std::string& character : *required) {
            if (!loaded.count(character)) faults.push_back(character + " is not in the package");
        }
    }
    for (const char* layer : kEffectLayers) {
        if (!loaded.count(layer)) faults.push_back(std::string("effect layer ") + layer + " is not in the package");
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, PackageTest, ::testing::Values("iphone", "ipad"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
