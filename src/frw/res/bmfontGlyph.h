#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace frw {
namespace file {
class StreamFile;
}  // namespace file

namespace res {

// One character of a ".font" glyph table: where its picture is in the texture
// and how far the pen moves after it.
struct bmfontGlyph {
    // Left and top of the picture in the texture.
    engine::Point begin;
    // begin plus the picture's width and height.
    engine::Point end;
    // The character.
    unsigned char code = 0;
    // Extra horizontal advance after the glyph; may be negative.
    int32_t advance = 0;
};

// Entries of a glyph table, indexed by the character's byte (0 to 255 are reachable).
constexpr int kBmfontGlyphs = 512;
// Bytes of one record of a ".font" file.
constexpr int kBmfontRecordSize = 21;

// Reads the records of a ".font" stream (no header; as many 21-byte records
// as fit, a shorter tail ignored; each: code byte, int32 width, height,
// advance, float32 left, top, little-endian) into glyphs, which is cleared
// first. Returns the width and height of the last record, the font's cell;
// (0, 0) without records.
engine::Point readBmfontGlyphs(file::StreamFile* stream, bmfontGlyph (&glyphs)[kBmfontGlyphs]);

}  // namespace res
}  // namespace frw
