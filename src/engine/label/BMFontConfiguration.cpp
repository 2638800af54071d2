/*
 * Reads bitmap font descriptions line by line into lookup tables for glyphs, kerning pairs and
 * page pictures. forFile() resolves the path, returns the cached object if there is one, and
 * otherwise loads the text and passes it to initWithText(), which splits each line with
 * parseLine() and acts on its tag. Unknown tags are ignored, and missing numbers read as 0. Only a
 * usable configuration enters the cache, which keeps the reference that the object was created
 * with.
 */
#include "engine/label/BMFontConfiguration.h"

#include "engine/platform/FileWarning.h"
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// A file naming more pages than this is taken as damaged.
constexpr long kMaxPages = 256;

// Never destroyed, like the other engine caches, so entries stay reachable at exit.
std::unordered_map<std::string, BMFontConfiguration*>& cache() {
    static auto& configurations = *new std::unordered_map<std::string, BMFontConfiguration*>();
    return configurations;
}

// One line of the file: a tag, then key=value pairs; values may be quoted.
struct Line {
    std::string tag;
    std::unordered_map<std::string, std::string> values;

    long number(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
    }
    std::string text(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

// Splits a line such as page id=0 file="a b.png" into the tag "page" and the values id and file.
// When a key is repeated, its last value wins.
Line parseLine(const std::string& text) {
    Line line;
    size_t i = 0;
    const size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    };
    skipSpaces();
    while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') line.tag += text[i++];
    while (true) {
        skipSpaces();
        if (i >= n) break;
        const size_t keyStart = i;
        while (i < n && text[i] != '=' && text[i] != ' ' && text[i] != '\t') ++i;
        const std::string key = text.substr(keyStart, i - keyStart);
        // A word without an equals sign is dropped, and parsing goes on after it.
        if (i >= n || text[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            // Without a closing quote the value runs to the end of the line. For file="a.png" the
            // opening quote is at 5 and the closing one at 11, so the value is the 5 characters
            // from 6, and i moves on to 12.
            const size_t end = close == std::string::npos ? n : close;
            value = text.substr(i + 1, end - i - 1);
            i = end == n ? n : end + 1;
        } else {
            const size_t valueStart = i;
            while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
            value = text.substr(valueStart, i - valueStart);
        }
        line.values[key] = value;
    }
    return line;
}

// Packs both codes into one key, the first in the upper 32 bits, so the pair (65, 86) differs from
// (86, 65).
uint64_t pairKey(uint32_t first, uint32_t second) { return (static_cast<uint64_t>(first) << 32) | second; }

}  // namespace

BMFontConfiguration* BMFontConfiguration::forFile(const std::string& fntFile) {
    // The resolved path is the key, so different relative names for the same path share one
    // configuration.
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(fntFile);
    auto it = cache().find(fullPath);
    if (it != cache().end()) return it->second;

    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance()->getFileData(fullPath.c_str(), "rb", &size);
    // The text is built with an explicit size, since the file data need not end in a zero byte.
    const std::string text(data ? reinterpret_cast<const char*>(data) : "", size);
    delete[] data;

    auto* configuration = new BMFontConfiguration();
    if (!configuration->initWithText(text, fullPath)) {
        warnUnusableFile(fullPath, "its texts not drawn");
        // A failed file isn't cached, so a later call reads it again.
        configuration->release();
        return nullptr;
    }
    cache().emplace(fullPath, configuration);
    return configuration;
}

void BMFontConfiguration::purgeCache() {
    // Gives up only the cache's own reference; a label that retained the configuration can go on
    // using it.
    for (auto& entry : cache()) entry.second->release();
    cache().clear();
}

// Tables are filled without being cleared first, so this expects a new object. Lines may come in
// any order, because the result is judged only at the end.
bool BMFontConfiguration::initWithText(const std::string& text, const std::string& fullPath) {
    bool haveCommon = false;
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const Line line = parseLine(raw);
        if (line.tag == "common") {
            haveCommon = true;
            _lineHeight = static_cast<float>(line.number("lineHeight"));
            _base = static_cast<float>(line.number("base"));
            _scaleW = static_cast<int>(line.number("scaleW"));
            _scaleH = static_cast<int>(line.number("scaleH"));
        } else if (line.tag == "page") {
            const long id = line.number("id");
            const std::string file = line.text("file");
            if (id < 0 || id >= kMaxPages || file.empty()) continue;
            // Ids may arrive out of order or with gaps: ids 0 and 2 give three entries, the middle
            // one empty. The kMaxPages check above bounds this resize.
            if (static_cast<size_t>(id) >= _pageFiles.size()) _pageFiles.resize(id + 1);
            _pageFiles[id] = FileUtils::getInstance()->fullPathFromRelativeFile(file, fullPath);
        } else if (line.tag == "char") {
            const long id = line.number("id");
            // Negative ids are skipped, as the cast to an unsigned key would turn them into huge
            // codes.
            if (id < 0) continue;
            BMFontGlyph glyph;
            glyph.rect = Rect(static_cast<float>(line.number("x")), static_cast<float>(line.number("y")),
                              static_cast<float>(line.number("width")), static_cast<float>(line.number("height")));
            glyph.xOffset = static_cast<float>(line.number("xoffset"));
            glyph.yOffset = static_cast<float>(line.number("yoffset"));
            glyph.xAdvance = static_cast<float>(line.number("xadvance"));
            glyph.page = static_cast<int>(line.number("page"));
            _glyphs[static_cast<uint32_t>(id)] = glyph;
        } else if (line.tag == "kerning") {
            const long first = line.number("first");
            const long second = line.number("second");
            if (first < 0 || second < 0) continue;
            _kernings[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] =
                static_cast<float>(line.number("amount"));
        }
    }
    // Page 0 must be present, because labels take their texture and content scale from it.
    return haveCommon && _lineHeight > 0.0f && !_pageFiles.empty() && !_pageFiles[0].empty();
}

const BMFontGlyph* BMFontConfiguration::glyph(uint32_t code) const {
    auto it = _glyphs.find(code);
    // The pointer refers into the table, so it lasts only as long as the configuration and its
    // entry.
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    if (_kernings.empty()) return 0.0f;
    auto it = _kernings.find(pairKey(first, second));
    return it == _kernings.end() ? 0.0f : it->second;
}

}  // namespace engine
