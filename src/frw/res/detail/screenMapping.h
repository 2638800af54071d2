#pragma once

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "frw/dsp/screen.h"

namespace frw {
namespace res {
namespace detail {

// How logical positions (320 x 480 design space) land on the device, for the
// fonts, quads and GUI items. Without a screen the design space is the device.

// Pixels per design unit for positions.
inline engine::Point ratioPosition() {
    dsp::screen* screen = dsp::screen::getInstance();
    return screen ? screen->getRatioPosition() : engine::Point(1.0f, 1.0f);
}

// Pixels per design unit for sizes.
inline engine::Point ratioContent() {
    dsp::screen* screen = dsp::screen::getInstance();
    return screen ? screen->getRatioContent() : engine::Point(1.0f, 1.0f);
}

// The offset of the design area on the device: one black band on the left (x) and on top (y).
inline engine::Point blackBand() {
    dsp::screen* screen = dsp::screen::getInstance();
    return screen ? screen->getBlackBand() : engine::Point(0.0f, 0.0f);
}

// The device size in pixels.
inline engine::Size deviceSize() {
    if (dsp::screen* screen = dsp::screen::getInstance()) {
        return engine::Size(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
    }
    return engine::Director::getInstance()->getWinSize();
}

// A logical point scaled to device pixels, still y down: p * ratio + band.
inline engine::Point toDevice(const engine::Point& p) {
    const engine::Point ratio = ratioPosition();
    const engine::Point band = blackBand();
    return engine::Point(p.x * ratio.x + band.x, p.y * ratio.y + band.y);
}

// A size in device pixels back in design units.
inline engine::Size toLogical(const engine::Size& s) {
    const engine::Point ratio = ratioPosition();
    return engine::Size(s.width / ratio.x, s.height / ratio.y);
}

}  // namespace detail
}  // namespace res
}  // namespace frw
