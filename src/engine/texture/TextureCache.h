#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// The process-wide store of textures. Textures from files are shared by their
// full path; generated ones (text, pictures made in code) are kept under a key
// of their maker's choice. The cache holds one reference to each texture.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a picture file, resolved with FileUtils, in the default
    // pixel format; its pixels are decoded when first drawn. Null when the
    // file is missing or not a PNG or JPEG (a picture damaged past its header
    // draws nothing).
    // The cache owns the result; retain it to keep it past a purge.
    Texture2D* addImage(const std::string& path);
    // A texture made from an image in the default pixel format and kept under
    // key; when key is already taken, the texture kept there is returned.
    Texture2D* addUIImage(const Image& image, const std::string& key);
    // Keeps a texture made elsewhere under key (retained), replacing what was
    // there. Returns the texture.
    Texture2D* addTexture(Texture2D* texture, const std::string& key);
    // The texture kept under key, or the file texture of that path; null when none.
    Texture2D* textureForKey(const std::string& key) const;

    // Forgets a texture under whatever key it is kept.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Forgets every texture that nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Frees the drawing context's copy of every texture; each is made again
    // from its pixels (or its file) when next drawn (after a lost context).
    void reloadAllTextures();

    // Number of textures kept.
    size_t size() const { return _textures.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, Texture2D*> _textures;
};

}  // namespace engine
