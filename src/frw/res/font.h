#pragma once

#include "engine/label/LabelBMFont.h"
#include "frw/res/overlay.h"

namespace frw {
namespace res {

// Horizontal alignment of a font's lines, as the engine label takes it.
enum FontAlign {
    kFontAlignLeft = 0,
    kFontAlignCenter = 1,
    kFontAlignRight = 2,
};

// A text line or block drawn with a bitmap font (".fnt" with its pictures),
// UTF-8, with an alignment and a maximum line width. The logical position is
// the centre of the text block. Created with one reference for the creator.
class font : public overlay<engine::LabelBMFont> {
public:
    // An empty font named "font" / named name; nothing loaded.
    font();
    explicit font(const char* name);

    // new font().
    static font* create();
    // A font named file with file loaded at logical position (0, 0), one
    // reference for the caller; null when file does not name a ".fnt" or the
    // font cannot be loaded. width is the maximum line width in design units.
    static font* create(const char* file, FontAlign align, float width);

    // Loads the font description "/" + file with an empty text, lines wrapped
    // at width design units (scaled to the device) and aligned by align.
    bool load(const char* file, FontAlign align, float width);

    // printf-formats the text into a buffer shared by all fonts (cut at 2047
    // bytes) and shows it. The format is the caller's own; a text of the text
    // table goes through frw::text::checkedFormat first.
    void text(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Leaves any manager it is in, then enters m (null: just leaves).
    void push(manager* m) override;
    void pop() override;
    // Centres the text block on logical p (scaled to the device with the
    // screen's ratio and black band).
    void position(const engine::Point& p) override;
    using overlay<engine::LabelBMFont>::position;
    // The text block's size in design units.
    engine::Size size() override;

    // Engine-side moves are logical too: getPosition reports the logical
    // position and setPosition places logically.
    const engine::Point& getPosition() override;
    void setPosition(const engine::Point& p) override { position(p); }
    void setPosition(float x, float y) { position(x, y); }
};

}  // namespace res
}  // namespace frw
