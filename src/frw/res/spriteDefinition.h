#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace frw {
namespace res {

// What a sprite-definition file says about one character: its animations in
// document order, each with its frames. Reading knows nothing of textures or
// sprites, so it can be driven by any bytes.
struct spriteDefinition {
    // One FRAME element. Missing numbers read as 0, missing scales as 1.
    struct frameData {
        // The atlas, without extension, relative to the definition's folder.
        std::string tex;
        int frameWidth = 0;
        int frameHeight = 0;
        int trimX = 0;
        int trimY = 0;
        int slotX = 0;
        int slotY = 0;
        // Milliseconds.
        int delay = 0;
        int realSizeX = 0;
        int realSizeY = 0;
        // Top-left corner and extent in the atlas, as fractions of its size.
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };

    // One ANIMATION element of a matching CHARACTER.
    struct animationData {
        std::string name;
        // Texture pixels.
        float hotspotX = 0.0f;
        float hotspotY = 0.0f;
        // The loop attribute was "true".
        bool loop = false;
        std::vector<frameData> frames;
    };

    // Every ANIMATION of every CHARACTER named character, in document order.
    std::vector<animationData> animations;

    // Reads size bytes of XML (no terminator needed). False when the text does
    // not parse, has no Asset with a CHARACTER under its root element, or no
    // CHARACTER of that name; out is then left empty.
    static bool read(const char* text, size_t size, const char* character, spriteDefinition* out);

    // The folder of a definition file: its path up to and including the last
    // "/" or "\\"; empty when there is none.
    static std::string directoryOf(const char* file);
    // The atlas files to try for a frame's tex, in order: png, jpg, pvr.
    static std::vector<std::string> atlasCandidates(const char* file, const std::string& tex);
};

}  // namespace res
}  // namespace frw
