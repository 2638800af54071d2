#include "frw/res/gui/label.h"

#include "frw/res/gui/menu.h"
#include "frw/text/format.h"

#include <cstdarg>

namespace frw {
namespace res {
namespace gui {

namespace {

// Shared by every label: texts are set one at a time on the engine thread.
char g_textBuffer[frw::text::kFormatBufferSize];

}  // namespace

label::label(const char* font, int size) : item(font), _ttf(new overlay<engine::LabelTTF>(font)) {
    _kind = kKindLabel;
    _ttf->initWithString("", font ? font : "", static_cast<float>(size));
    initWithLabel(_ttf, nullptr);
}

label::~label() { _ttf->release(); }

void label::color(unsigned r, unsigned g, unsigned b) {
    setColor(engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}

engine::Point label::position() { return _position; }

// The text label, whose size the item follows only when drawn.
engine::Size label::size() { return logicalSize(_ttf); }

void label::position(const engine::Point& p) { place(this, p); }

void label::rotation(float degrees) { setRotation(degrees); }

void label::scale(float s) { setScale(s); }

float label::scale() { return getScale(); }

void label::position(float x, float y) { position(engine::Point(x, y)); }

void label::alpha(float a) { setOpacity(opacityOf(a)); }

void label::pop() {
    if (_menu) _menu->pop(this);
}

void label::visible(bool v) { setVisible(v); }

void label::text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    frw::text::formatToBuffer(g_textBuffer, format, args);
    va_end(args);
    _ttf->setString(g_textBuffer);
}

void label::update(float) {}

bool label::isVisible() { return engine::MenuItemLabel::isVisible(); }

void label::priority(int z) { setPriority(this, z); }

int label::priority() { return getZOrder(); }

}  // namespace gui
}  // namespace res
}  // namespace frw
