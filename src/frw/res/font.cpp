/*
 * Shows bitmap-font text placed and wrapped in design units, converting to device pixels on the
 * way into the engine label and back when the size is asked for. Loading sets an empty string, so
 * the text has to be given afterwards.
 */
#include "frw/res/font.h"

#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"
#include "frw/text/format.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace frw {
namespace res {

namespace {

// Shared by every font: texts are set one at a time on the engine thread.
char g_textBuffer[frw::text::kFormatBufferSize];

}  // namespace

font::font() : font("font") {}

font::font(const char* name) : overlay<engine::LabelBMFont>(name) { _kind = kKindFont; }

font* font::create() { return new font(); }

font* font::create(const char* file, FontAlign align, float width) {
    if (!file || !std::strstr(file, ".fnt")) return nullptr;
    font* f = new font(file);
    if (!f->load(file, align, width)) {
        // Drops the creator's reference, so a failed load leaves the caller nothing to free.
        f->release();
        return nullptr;
    }
    f->position(engine::Point(0.0f, 0.0f));
    return f;
}

bool font::load(const char* file, FontAlign align, float width) {
    if (!file) return false;
    const auto alignment = static_cast<engine::TextAlignment>(align);
    // The wrap width scales with the horizontal ratio: 200 design units at ratio 2 wrap at 400
    // pixels.
    const bool loaded =
        initWithString("", std::string("/") + file, width * detail::ratioPosition().x, alignment, engine::Point());
    setAlignment(alignment);
    return loaded;
}

void font::text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    frw::text::formatToBuffer(g_textBuffer, format, args);
    va_end(args);
    setString(g_textBuffer);
}

void font::push(manager* m) {
    if (_manager) pop();
    if (m) m->push(this);
}

void font::pop() {
    // The manager is told while _manager still points to it, and the field is cleared afterwards.
    if (_manager) _manager->pop(this);
    _manager = nullptr;
}

void font::position(const engine::Point& p) {
    overlay<engine::LabelBMFont>::position(detail::toDevice(p));
    // Written after the base call, so the logical point stands and not the device point passed
    // down.
    _position = p;
}

engine::Size font::size() { return detail::toLogical(getContentSize()); }

const engine::Point& font::getPosition() { return _position; }

}  // namespace res
}  // namespace frw
