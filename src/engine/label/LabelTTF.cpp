#include "engine/label/LabelTTF.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

const char* const kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Font files are opened by path when the name ends with one of these.
bool hasFontExtension(const std::string& name) {
    static const char* const extensions[] = {".ttf", ".otf", ".ttc", ".otc"};
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(extensions), std::end(extensions), tail) != std::end(extensions);
}

// Opens a font file of the package (folder or archive) or of the disk. SDL_ttf
// reads the bytes while it renders, so they are kept, once per file, for the
// process's life as the fonts are. Null with SDL_ttf's reason, or none when the file is missing.
TTF_Font* openFontFile(const std::string& path, int pixelSize, std::string& reason) {
    struct Bytes {
        std::unique_ptr<unsigned char[]> data;
        unsigned long size = 0;
    };
    static auto& files = *new std::unordered_map<std::string, Bytes>();
    auto it = files.find(path);
    if (it == files.end()) {
        Bytes bytes;
        bytes.data.reset(FileUtils::getInstance()->getFileData(path.c_str(), "rb", &bytes.size));
        if (!bytes.data) {
            reason = "no such file";
            return nullptr;
        }
        it = files.emplace(path, std::move(bytes)).first;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(it->second.data.get(), static_cast<int>(it->second.size));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) reason = TTF_GetError();
    return font;
}

// Opened fonts by requested name and pixel size; kept for the process's life
// (the table is never destroyed, so the fonts stay reachable at exit). A font
// that cannot be opened is named once on stderr and DejaVu Sans stands in.
TTF_Font* openFont(const std::string& name, int pixelSize) {
    static auto& fonts = *new std::unordered_map<std::string, TTF_Font*>();
    static auto& reported = *new std::unordered_set<std::string>();
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    const std::string key = name + "#" + std::to_string(pixelSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    if (!name.empty()) {
        const std::string path = FileUtils::getInstance()->fullPathFromRelativePath(
            hasFontExtension(name) ? name : "fonts/" + name + ".ttf");
        std::string reason;
        font = openFontFile(path, pixelSize, reason);
        if (!font && reported.insert(name).second)
            std::fprintf(stderr, "font: cannot open '%s' (%s: %s); DejaVu Sans stands in\n", name.c_str(), path.c_str(),
                         reason.c_str());
    }
    if (!font) font = TTF_OpenFont(kFallbackFont, pixelSize);
    if (!font) return nullptr;
    fonts.emplace(key, font);
    return font;
}

unsigned long g_nextTextureKey = 1;

}  // namespace

LabelTTF::LabelTTF() = default;

LabelTTF::~LabelTTF() {
    if (!_textureKey.empty()) TextureCache::getInstance()->removeTextureForKey(_textureKey);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), kTextAlignmentLeft);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment alignment) {
    auto* label = new LabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, alignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelTTF::init() { return initWithString("", "", 12.0f); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, Size(), kTextAlignmentLeft);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment) {
    if (!Sprite::init()) return false;
    _string = text;
    _fontName = fontName;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _alignment = alignment;
    return render();
}

void LabelTTF::setString(const std::string& text) {
    if (text == _string) return;
    _string = text;
    render();
}

bool LabelTTF::render() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    TTF_Font* font = openFont(_fontName, std::max(1, static_cast<int>(std::lround(_fontSize * scale))));
    if (!font) return false;

    const std::string oldKey = _textureKey;
    _textureKey.clear();
    const int wrapWidth = _dimensions.width > 0.0f ? static_cast<int>(std::lround(_dimensions.width * scale)) : 0;
    SDL_Surface* rendered = nullptr;
    if (!_string.empty()) {
        TTF_SetFontWrappedAlign(font, static_cast<int>(_alignment));
        rendered = TTF_RenderUTF8_Blended_Wrapped(font, _string.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
    }
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);

    if (!rgba) {
        // Nothing to show: an empty box of the requested size.
        setTexture(nullptr);
        setTextureRect(Rect(), false, _dimensions);
    } else {
        // The canvas is the requested box, or the text's own size without one.
        const int width = wrapWidth > 0 ? wrapWidth : rgba->w;
        const int height =
            _dimensions.height > 0.0f ? static_cast<int>(std::lround(_dimensions.height * scale)) : rgba->h;
        int left = 0;
        if (_alignment == kTextAlignmentCenter) left = (width - rgba->w) / 2;
        if (_alignment == kTextAlignmentRight) left = width - rgba->w;
        std::vector<uint8_t> canvas(static_cast<size_t>(width) * height * 4, 0);
        SDL_LockSurface(rgba);
        const int fromX = std::max(0, -left);
        const int toX = std::min(rgba->w, width - left);
        const int rows = std::min(rgba->h, height);
        for (int y = 0; y < rows && toX > fromX; ++y) {
            const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::memcpy(&canvas[(static_cast<size_t>(y) * width + left + fromX) * 4], source + fromX * 4,
                        static_cast<size_t>(toX - fromX) * 4);
        }
        SDL_UnlockSurface(rgba);

        auto* texture = new Texture2D();
        // Text keeps its alpha whatever the default format: it is all edges.
        texture->initWithData(canvas.data(), width, height, Texture2D::kPixelFormatRGBA8888);
        _textureKey = "LabelTTF#" + std::to_string(g_nextTextureKey++);
        TextureCache::getInstance()->addTexture(texture, _textureKey);
        texture->release();
        setTexture(texture);
        const Size size = texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
    }
    SDL_FreeSurface(rgba);
    if (!oldKey.empty()) TextureCache::getInstance()->removeTextureForKey(oldKey);
    return true;
}

}  // namespace engine
