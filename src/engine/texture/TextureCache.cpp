/*
 * Maps keys to shared textures and owns one reference per entry. File textures are keyed by
 * resolved full path, so different spellings that resolve alike share one texture; the other add
 * methods use the key exactly as given. Lookups and removals by key try the literal key first,
 * then its resolved path. Removing an entry only gives up the cache's reference, so a texture
 * retained elsewhere lives on.
 */
#include "engine/texture/TextureCache.h"

#include "engine/platform/FileWarning.h"
#include "engine/platform/FileUtils.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string fullPath = FileUtils::getInstance()->fullPathFromRelativePath(path);
    auto it = _textures.find(fullPath);
    if (it != _textures.end()) return it->second;

    auto* texture = new Texture2D();
    if (!texture->initWithFile(fullPath)) {
        // A failed file leaves no entry, so the next request for it tries again.
        warnUnusableFile(fullPath, "drawn empty");
        texture->release();
        return nullptr;
    }
    // The reference that came with new passes to the map, hence no retain here, unlike in
    // addTexture.
    _textures.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::addUIImage(const Image& image, const std::string& key) {
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture) return nullptr;
    // Retained before the old entry is released: when the same texture is put under its own key
    // again, releasing first could destroy it.
    texture->retain();
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        _textures.emplace(key, texture);
    }
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(FileUtils::getInstance()->fullPathFromRelativePath(key));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The search goes on after a match because one texture may sit under several keys, each with
    // its own reference.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(FileUtils::getInstance()->fullPathFromRelativePath(key));
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Loading a path again after this makes a new texture, even while a holder still keeps the former
// one.
void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : _textures) entry.second->releaseHandle();
}

}  // namespace engine
