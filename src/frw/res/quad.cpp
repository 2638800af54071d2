/*
 * Builds tinted rectangles from a white picture and places them on the device. Both constructors
 * work out a texture rectangle and hand it to initialise(), which sets up the engine sprite and
 * its tint. position() turns a logical point into a device point, passes that to the base class
 * and keeps the logical one.
 */
#include "frw/res/quad.h"

#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"

namespace frw {
namespace res {

namespace {

const char* const kWhitePicture = "common/bianco.png";

}  // namespace

quad::quad(const char* name, const engine::Color3B& c)
    : overlay<engine::Sprite>(name), _useRatio(true), _centred(true) {
    const engine::Size device = detail::deviceSize();
    // On a 320 x 480 device this gives 322 x 482 starting at (-1, -1).
    initialise(engine::Rect(-1.0f, -1.0f, device.width + 2.0f, device.height + 2.0f), c);
}

quad::quad(const char* name, const engine::Color3B& c, const engine::Rect& r)
    : overlay<engine::Sprite>(name), _useRatio(true), _centred(true) {
    const engine::Point content = detail::ratioContent();
    // The origin stays unscaled; with a content ratio of 2 a 100 x 50 rectangle becomes 200 x 100.
    initialise(engine::Rect(r.origin.x, r.origin.y, r.size.width * content.x, r.size.height * content.y), c);
}

void quad::initialise(const engine::Rect& textureRect, const engine::Color3B& c) {
    _kind = kKindQuad;
    // Without the white picture the rectangle is drawn in plain colour, which looks the same.
    if (!initWithFile(kWhitePicture, textureRect)) initWithTexture(nullptr, textureRect);
    setColor(c);
}

void quad::push(manager* m) {
    if (_manager) pop();
    if (m) m->push(this);
}

void quad::pop() {
    if (_manager) _manager->pop(this);
    _manager = nullptr;
}

void quad::position(const engine::Point& p) {
    engine::Point device;
    if (_useRatio) {
        const engine::Point ratio = detail::ratioPosition();
        device = engine::Point(p.x * ratio.x, p.y * ratio.y);
    } else {
        const engine::Size screen = detail::deviceSize();
        const bool wide = screen.width > screen.height;
        device = engine::Point(p.x * screen.width / (wide ? 480.0f : 320.0f),
                               p.y * screen.height / (wide ? 320.0f : 480.0f));
    }
    // The half-size is added after scaling because the content size is already in device units.
    if (!_centred) {
        const engine::Size content = getContentSize();
        device.x += content.width / 2;
        device.y += content.height / 2;
    }
    if (_useRatio) {
        const engine::Point band = detail::blackBand();
        device.x += band.x;
        device.y += band.y;
    }
    overlay<engine::Sprite>::position(device);
    _position = p;
}

}  // namespace res
}  // namespace frw
