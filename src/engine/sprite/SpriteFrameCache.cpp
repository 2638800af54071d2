/*
 * Turns atlas descriptions written as XML property lists into sprite frames kept by name. The
 * loading calls resolve the description's path, stop early when that path is already recorded as
 * loaded, parse the XML, and hand it with the texture to addFrames, which converts pixels to
 * points and fills the map. The small readers answer missing elements with null, zero or empty
 * text, so absent keys need no checks of their own. Removing frames also forgets loaded paths,
 * since a recorded path would keep its description from being read again.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWarning.h"
#include "engine/platform/XmlText.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

// --- reading an XML property list: dicts are <key> elements each followed by a value element

using DictEntries = std::vector<std::pair<std::string, const TiXmlElement*>>;

// The elements stay owned by the parsed document, so the entries are good only while it lives.
DictEntries dictEntries(const TiXmlElement* dict) {
    DictEntries entries;
    if (!dict || dict->ValueStr() != "dict") return entries;
    for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const TiXmlElement* value = key->NextSiblingElement();
        // Two keys in a row mean that the first has no value: it is dropped, instead of taking the
        // next key element as its value.
        if (!value || value->ValueStr() == "key") continue;
        entries.emplace_back(key->GetText() ? key->GetText() : "", value);
    }
    return entries;
}

// The first key with the name decides, even when it has no value. A null dict is accepted, which
// lets lookups nest: format inside a missing metadata is null too.
const TiXmlElement* dictValue(const TiXmlElement* dict, const char* name) {
    if (!dict || dict->ValueStr() != "dict") return nullptr;
    for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (key->GetText() && std::strcmp(key->GetText(), name) == 0) {
            const TiXmlElement* value = key->NextSiblingElement();
            return value && value->ValueStr() != "key" ? value : nullptr;
        }
    }
    return nullptr;
}

std::string textOf(const TiXmlElement* value) { return value && value->GetText() ? value->GetText() : ""; }

// strtof saturates at infinity where a cast of a larger double would be undefined.
float numberOf(const TiXmlElement* value) { return std::strtof(textOf(value).c_str(), nullptr); }

// Property lists write a boolean as an element named true or false, so the name is compared and
// not the text.
bool boolOf(const TiXmlElement* value) { return value && value->ValueStr() == "true"; }

// The numbers of "{{x,y},{w,h}}" or "{x,y}" in order; missing ones read 0.
std::vector<float> numbersIn(const std::string& text, size_t count) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    // Characters that cannot start a number are skipped: "{{2,4},{30,40}}" gives 2, 4, 30, 40, and
    // "{5}" with a count of 2 gives 5, 0.
    while (*p && numbers.size() < count) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // For a lone minus strtof consumes nothing and end equals p; stepping one character on
            // keeps the loop from running forever.
            p = end > p ? end : p + 1;
        } else {
            ++p;
        }
    }
    numbers.resize(count, 0.0f);
    return numbers;
}

Rect rectOf(const TiXmlElement* value) {
    const std::vector<float> n = numbersIn(textOf(value), 4);
    return Rect(n[0], n[1], n[2], n[3]);
}

Point pointOf(const TiXmlElement* value) {
    const std::vector<float> n = numbersIn(textOf(value), 2);
    return Point(n[0], n[1]);
}

// A frame as the description gives it, in pixels.
struct FrameInPixels {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

bool readFrame(const TiXmlElement* frameDict, int format, FrameInPixels& out) {
    if (format == 0) {
        out.rect = Rect(numberOf(dictValue(frameDict, "x")), numberOf(dictValue(frameDict, "y")),
                        numberOf(dictValue(frameDict, "width")), numberOf(dictValue(frameDict, "height")));
        out.offset = Point(numberOf(dictValue(frameDict, "offsetX")), numberOf(dictValue(frameDict, "offsetY")));
        // A negative untrimmed size counts by its magnitude: -64 reads as 64 and is not replaced
        // below.
        out.originalSize = Size(std::abs(numberOf(dictValue(frameDict, "originalWidth"))),
                                std::abs(numberOf(dictValue(frameDict, "originalHeight"))));
    } else if (format == 3) {
        // What current TexturePacker writes: the rectangle in the atlas, its size once more, the
        // offset and the untrimmed size under names of their own.
        out.rect = rectOf(dictValue(frameDict, "textureRect"));
        // Without spriteSize the size inside textureRect stands. With it, that size is replaced,
        // so an unreadable one gives 0 x 0 and the frame is refused at the end.
        if (const TiXmlElement* spriteSize = dictValue(frameDict, "spriteSize")) {
            const Point size = pointOf(spriteSize);
            out.rect.size = Size(size.x, size.y);
        }
        out.rotated = boolOf(dictValue(frameDict, "textureRotated"));
        out.offset = pointOf(dictValue(frameDict, "spriteOffset"));
        const Point source = pointOf(dictValue(frameDict, "spriteSourceSize"));
        out.originalSize = Size(source.x, source.y);
    } else if (format == 1 || format == 2) {
        out.rect = rectOf(dictValue(frameDict, "frame"));
        // Format 1 frames are upright; a rotated key in one is ignored.
        out.rotated = format == 2 && boolOf(dictValue(frameDict, "rotated"));
        out.offset = pointOf(dictValue(frameDict, "offset"));
        const Point source = pointOf(dictValue(frameDict, "sourceSize"));
        out.originalSize = Size(source.x, source.y);
    } else {
        return false;
    }
    // A description without the untrimmed size describes untrimmed frames.
    if (out.originalSize.width <= 0.0f || out.originalSize.height <= 0.0f) out.originalSize = out.rect.size;
    return out.rect.size.width > 0.0f && out.rect.size.height > 0.0f;
}

bool parseDescription(const std::string& fullPath, TiXmlDocument& document) {
    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance()->getFileData(fullPath.c_str(), "rb", &size);
    if (!data) return false;
    const bool parsed = parseXml(document, reinterpret_cast<const char*>(data), size, TIXML_ENCODING_UTF8);
    // TinyXML nodes hold their own copies of the text, so the buffer can go before the document is
    // used. It is freed whether or not parsing worked.
    delete[] data;
    return parsed;
}

// A property list normally wraps its top dict in a plist element; a root that is itself the dict
// is accepted too.
const TiXmlElement* topDict(const TiXmlDocument& document) {
    const TiXmlElement* root = document.RootElement();
    if (!root) return nullptr;
    return root->ValueStr() == "dict" ? root : root->FirstChildElement("dict");
}

// The atlas picture, or null after a line naming the description, the picture and why it cannot be used.
Texture2D* atlasTexture(const std::string& plistFullPath, const std::string& texturePath) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(texturePath)) return texture;
    // The reason is worked out only after loading failed, so a usable atlas costs no extra file
    // check.
    const std::string full = FileUtils::getInstance()->fullPathFromRelativePath(texturePath);
    const char* reason = !FileUtils::getInstance()->isFile(full) ? "the file is missing"
                         : full.size() > 4 && full.compare(full.size() - 4, 4, ".ccz") == 0
                             ? "compressed PVR textures (.pvr.ccz) cannot be decoded; export PNG"
                             : "it is not a PNG or JPEG picture that can be decoded";
    std::fprintf(stderr, "atlas: %s refused: its texture %s cannot be used: %s\n", plistFullPath.c_str(), full.c_str(),
                 reason);
    return nullptr;
}

std::string defaultTexturePath(const std::string& plistFullPath) {
    const std::string suffix = ".plist";
    // The name must be longer than the suffix, which keeps the subtraction from wrapping below
    // zero. ui.plist gives ui.png, while ui.xml gives ui.xml.png.
    if (plistFullPath.size() > suffix.size() &&
        plistFullPath.compare(plistFullPath.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return plistFullPath.substr(0, plistFullPath.size() - suffix.size()) + ".png";
    }
    return plistFullPath + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(plist);
    // The full path is the key, so different relative names that resolve to one file load it once.
    if (_loadedFiles.count(fullPath)) return true;
    TiXmlDocument document;
    if (!parseDescription(fullPath, document)) {
        warnUnusableFile(fullPath, "its frames drawn empty");
        return false;
    }
    // A missing dict or key ends as empty text, which selects the default name.
    const std::string named = textOf(dictValue(dictValue(topDict(document), "metadata"), "textureFileName"));
    const std::string texturePath = named.empty() ? defaultTexturePath(fullPath)
                                                  : FileUtils::getInstance()->fullPathFromRelativeFile(named, fullPath);
    return addFrames(fullPath, document, atlasTexture(fullPath, texturePath));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(plist);
    if (_loadedFiles.count(fullPath)) return true;
    TiXmlDocument document;
    // The short circuit keeps the texture from being loaded for a description that could not be
    // parsed.
    return parseDescription(fullPath, document) && addFrames(fullPath, document, atlasTexture(fullPath, textureFile));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(plist);
    if (_loadedFiles.count(fullPath)) return true;
    TiXmlDocument document;
    return parseDescription(fullPath, document) && addFrames(fullPath, document, texture);
}

bool SpriteFrameCache::addFrames(const std::string& fullPath, const TiXmlDocument& document, Texture2D* texture) {
    // A refusal here or below leaves the path out of _loadedFiles, so a later call tries the
    // description again.
    if (!texture) return false;
    const TiXmlElement* top = topDict(document);
    const TiXmlElement* frames = dictValue(top, "frames");
    if (!frames) return false;
    const TiXmlElement* format = dictValue(dictValue(top, "metadata"), "format");
    // Checked as a number first: a cast of 5e13 to int is undefined.
    const float formatValue = format ? numberOf(format) : 0.0f;
    // Written as a positive test so that NaN, which fails both comparisons, is refused too. The
    // cast then drops the fraction: 3.5 counts as format 3, while 4 is refused.
    if (!(formatValue >= 0.0f && formatValue < 4.0f)) return false;
    const int formatNumber = static_cast<int>(formatValue);

    // The description is in pixels of the atlas; frames are in its points.
    const float toPoints = 1.0f / texture->getContentScaleFactor();
    for (const auto& entry : dictEntries(frames)) {
        // The first frame under a name stays, whether it came from another description,
        // addSpriteFrame or a duplicate key in this one.
        if (_frames.count(entry.first)) continue;
        FrameInPixels px;
        if (!readFrame(entry.second, formatNumber, px)) continue;
        auto* frame = new SpriteFrame();
        // With a scale factor of 2, a rectangle 100 pixels wide becomes 50 points wide. Offset and
        // untrimmed size are scaled alike, so the trim still fits.
        frame->initWithTexture(texture,
                               Rect(px.rect.origin.x * toPoints, px.rect.origin.y * toPoints,
                                    px.rect.size.width * toPoints, px.rect.size.height * toPoints),
                               px.rotated, px.offset * toPoints,
                               Size(px.originalSize.width * toPoints, px.originalSize.height * toPoints));
        // The reference from new is the one the cache keeps, so there is no retain here; the
        // remove methods release it.
        _frames.emplace(entry.first, frame);
    }
    _loadedFiles.insert(fullPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released: when this same frame is already stored under
    // name, releasing first could destroy it.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames.emplace(name, frame);
    }
}

// The pointer is not retained for the caller, who must retain it to keep it beyond its removal
// from the cache.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

// An unknown name leaves the loaded paths alone. Reading a description again does not disturb the
// frames still held, because addFrames skips known names.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
    // Which description the frame came from is not known: let every one load again.
    _loadedFiles.clear();
}

// The cache does not record which names a description gave, so the file is parsed again to learn
// them. If it cannot be read, nothing is removed and the path stays recorded.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(plist);
    TiXmlDocument document;
    if (!parseDescription(fullPath, document)) return;
    for (const auto& entry : dictEntries(dictValue(topDict(document), "frames"))) {
        auto it = _frames.find(entry.first);
        if (it == _frames.end()) continue;
        it->second->release();
        _frames.erase(it);
    }
    _loadedFiles.erase(fullPath);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference. The frame is released while the entry still
        // exists; erase then gives the next entry to visit.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : _frames) entry.second->release();
    _frames.clear();
    _loadedFiles.clear();
}

}  // namespace engine
