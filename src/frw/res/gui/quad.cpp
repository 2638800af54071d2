#include "frw/res/gui/quad.h"

#include "engine/sprite/Sprite.h"
#include "frw/res/detail/screenMapping.h"
#include "frw/res/gui/menu.h"

namespace frw {
namespace res {
namespace gui {

namespace {

const char* const kWhitePicture = "common/bianco.png";
// The white picture's size, for when it cannot be loaded.
constexpr float kPictureSide = 32.0f;

}  // namespace

quad::quad(const char* name, const engine::Color3B& c) : item(name) {
    const engine::Size device = detail::deviceSize();
    initialise(c, engine::Size(device.width + 2.0f, device.height + 2.0f));
}

quad::quad(const char* name, const engine::Color3B& c, const engine::Rect& r) : item(name) { initialise(c, r.size); }

void quad::initialise(const engine::Color3B& c, const engine::Size& cover) {
    _kind = kKindQuad;
    // Without the white picture the rectangle is drawn in plain colour, which looks the same.
    engine::Sprite* picture = engine::Sprite::create(kWhitePicture);
    if (!picture) picture = engine::Sprite::createWithTexture(nullptr, engine::Rect(0, 0, kPictureSide, kPictureSide));
    initWithNormalSprite(picture, nullptr, nullptr, nullptr);
    setColor(c);
    setEnabled(false);
    // Scaled by the picture's size in points, so it covers the rectangle at any content scale factor.
    const engine::Size size = getContentSize();
    setScaleX(cover.width / size.width);
    setScaleY(cover.height / size.height);
}

void quad::color(unsigned r, unsigned g, unsigned b) {
    setColor(engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}

engine::Point quad::position() { return _position; }

engine::Size quad::size() { return logicalSize(this); }

void quad::position(const engine::Point& p) { place(this, p); }

void quad::rotation(float degrees) { setRotation(degrees); }

void quad::scale(float s) { setScale(s); }

float quad::scale() { return getScale(); }

void quad::scaleX(float s) { setScaleX(s); }

float quad::scaleX() { return getScaleX(); }

void quad::scaleY(float s) { setScaleY(s); }

float quad::scaleY() { return getScaleY(); }

void quad::position(float x, float y) { position(engine::Point(x, y)); }

void quad::alpha(float a) { setOpacity(opacityOf(a)); }

void quad::pop() {
    if (_menu) _menu->pop(this);
}

void quad::visible(bool v) { setVisible(v); }

void quad::update(float) {}

bool quad::isVisible() { return engine::MenuItemImage::isVisible(); }

void quad::priority(int z) { setPriority(this, z); }

int quad::priority() { return getZOrder(); }

}  // namespace gui
}  // namespace res
}  // namespace frw
