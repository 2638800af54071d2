#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

class TiXmlDocument;

namespace engine {

class SpriteFrame;
class Texture2D;

// The process-wide store of sprite frames by name, filled from XML property
// lists that describe texture atlases (formats 0, 1 and 2: frame, offset,
// rotated, sourceSize; format 3 as current TexturePacker writes it:
// textureRect, spriteSize, textureRotated, spriteOffset, spriteSourceSize).
// An atlas whose texture is missing or cannot be decoded is refused with a
// line on stderr naming both files and the reason. The cache holds one
// reference to each frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of an atlas description; its texture is the file named
    // in metadata/textureFileName beside the description, else the
    // description's own name with ".png". A file already loaded is not read
    // again, and names already known keep their frames. False when the
    // description or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture file given (beside nothing: resolved as a package path).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Keeps one frame under name (retained), replacing what was there.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame of that name, or null.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that an atlas description names.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes every frame that nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    // Number of frames kept.
    size_t size() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrames(const std::string& fullPath, const TiXmlDocument& document, Texture2D* texture);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    // Full paths of the descriptions loaded since frames were last removed.
    std::unordered_set<std::string> _loadedFiles;
};

}  // namespace engine
