/*
 * Builds and removes the black quads that hide the screen outside the design area. size() converts
 * the screen's band from device to design units, create() uses it to choose between side bands and
 * top and bottom bands, and destroy() undoes what create() handed out.
 */
#include "frw/res/blackbands.h"

#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"

namespace frw {
namespace res {

namespace {

// A black quad of the given design size centred on the design point at, placed
// with the screen's mapping, so that half of it lies outside the design area.
quad* makeBand(const char* name, manager* bands, const engine::Size& size, const engine::Point& at) {
    const engine::Color3B black(0, 0, 0);
    auto* band = new quad(name, black, engine::Rect(0.0f, 0.0f, size.width, size.height));
    band->_centred = true;
    band->setColor(black);
    band->push(bands);
    band->position(at);
    return band;
}

}  // namespace

engine::Point blackbands::size() {
    if (!dsp::screen::getInstance()) return engine::Point(0.0f, 0.0f);
    const engine::Point band = detail::blackBand();
    const engine::Point ratio = detail::ratioContent();
    // A band of 40 device pixels at a content ratio of 2 is 20 design units; a ratio of 0 gives 0
    // instead of a division by zero.
    return engine::Point(ratio.x > 0.0f ? band.x / ratio.x : 0.0f, ratio.y > 0.0f ? band.y / ratio.y : 0.0f);
}

manager* blackbands::create(quad** up, quad** down) {
    *up = nullptr;
    *down = nullptr;
    const engine::Point band = size();
    const bool sides = band.x > 0.0f;
    if (!sides && !(band.y > 0.0f)) return nullptr;
    auto* bands = new manager("BLACK BANDS MANAGER", 0, 0, 0, 0);
    if (sides) {
        // With band.x = 20 the strip is 40 wide and centred on x = -20, so it spans -40 to 0 and
        // meets the design area without a gap.
        const engine::Size strip(2.0f * band.x, 480.0f);
        *up = makeBand("BLACKBANDS LEFT", bands, strip, engine::Point(-band.x, 240.0f));
        *down = makeBand("BLACKBANDS RIGHT", bands, strip, engine::Point(320.0f + band.x, 240.0f));
    } else {
        // With band.y = 44 the lower strip is 88 high and centred on y = 524, spanning 480 to 568.
        const engine::Size strip(320.0f, 2.0f * band.y);
        *up = makeBand("BLACKBANDS UP", bands, strip, engine::Point(160.0f, -band.y));
        *down = makeBand("BLACKBANDS DOWN", bands, strip, engine::Point(160.0f, 480.0f + band.y));
    }
    return bands;
}

void blackbands::destroy(manager** bands, quad** up, quad** down) {
    // Each quad leaves the layer before its reference is dropped, and the layer goes last.
    for (quad** band : {up, down}) {
        if (!*band) continue;
        (*band)->pop();
        (*band)->release();
        *band = nullptr;
    }
    if (*bands) (*bands)->release();
    *bands = nullptr;
}

}  // namespace res
}  // namespace frw
