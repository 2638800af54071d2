/*
 * Converts window positions to design positions; the touch overload feeds its stored _x and _y to
 * the point overload.
 */
#include "frw/ipt/designPoint.h"

#include "frw/callback/manager.h"
#include "frw/dsp/screen.h"

namespace frw {
namespace ipt {

engine::Point designPoint(const engine::Point& window) {
    dsp::screen* screen = dsp::screen::getInstance();
    if (!screen) return window;
    const engine::Point ratio = screen->getRatioPosition();
    const engine::Point band = screen->getBlackBand();
    // Band first, then scale: x 100 with band 20 and ratio 2 gives 40.
    return engine::Point((window.x - band.x) / ratio.x, (window.y - band.y) / ratio.y);
}

engine::Point designPoint(const callback::manager* touch) {
    return designPoint(engine::Point(touch->_x, touch->_y));
}

}  // namespace ipt
}  // namespace frw
