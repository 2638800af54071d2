/*
 * Reads the window's pixel size once, at construction, and registers the first screen as the
 * shared instance; a later change of window size is not picked up.
 */
#include "frw/dsp/screen.h"

#include "engine/director/Director.h"

namespace frw {
namespace dsp {

namespace {
screen* g_instance = nullptr;
}  // namespace

screen::screen() {
    const engine::Size pixels = engine::Director::getInstance()->getWinSizeInPixels();
    _width = static_cast<int>(pixels.width);
    _height = static_cast<int>(pixels.height);
    if (!g_instance) g_instance = this;
}

screen::~screen() {
    if (g_instance == this) g_instance = nullptr;
}

screen* screen::getInstance() { return g_instance; }

engine::Point screen::center() const {
    // Integer division drops the half pixel: a width of 641 gives 320.
    return engine::Point(static_cast<float>(_width / 2), static_cast<float>(_height / 2));
}

engine::Point screen::getBlackBand() { return _blackBand; }

}  // namespace dsp
}  // namespace frw
