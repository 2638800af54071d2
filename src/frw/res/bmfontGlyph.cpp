/*
 * Turns a stream of glyph records into a table indexed by character byte; codes that the stream
 * lacks stay zero, and so does the whole table when the stream is null.
 */
#include "frw/res/bmfontGlyph.h"

#include "frw/file/StreamFile.h"

namespace frw {
namespace res {

engine::Point readBmfontGlyphs(file::StreamFile* stream, bmfontGlyph (&glyphs)[kBmfontGlyphs]) {
    for (bmfontGlyph& glyph : glyphs) glyph = bmfontGlyph();
    engine::Point cell;
    const int records = stream ? stream->length() / kBmfontRecordSize : 0;
    for (int i = 0; i < records; ++i) {
        // The record has no field tags, so the order of these reads is its layout: 1 + 3 * 4 + 2 *
        // 4 = 21 bytes.
        const unsigned char code = stream->read_byte();
        const int32_t width = stream->read_int();
        const int32_t height = stream->read_int();
        const int32_t advance = stream->read_int();
        const float left = stream->read_float();
        const float top = stream->read_float();
        // A repeated code overwrites its earlier entry.
        bmfontGlyph& glyph = glyphs[code];
        glyph.begin = engine::Point(left, top);
        glyph.end = engine::Point(left + static_cast<float>(width), top + static_cast<float>(height));
        glyph.code = code;
        glyph.advance = advance;
        cell = engine::Point(static_cast<float>(width), static_cast<float>(height));
    }
    return cell;
}

}  // namespace res
}  // namespace frw
