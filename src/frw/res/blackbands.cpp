#include "frw/res/blackbands.h"

#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"

namespace frw {
namespace res {

namespace {

quad* makeBand(const char* name, manager* bands, float h, float y) {
    const engine::Color3B black(0, 0, 0);
    auto* band = new quad(name, black, engine::Rect(0.0f, 0.0f, 320.0f, 2.0f * h));
    // Placed straight on the device: the band sits outside the design area.
    band->_useRatio = false;
    band->_centred = true;
    band->setColor(black);
    band->push(bands);
    band->position(160.0f, y);
    return band;
}

}  // namespace

float blackbands::height() {
    dsp::screen* screen = dsp::screen::getInstance();
    if (!screen) return 0.0f;
    const float ratio = screen->getRatioContent().y;
    return ratio > 0.0f ? screen->getBlackBand().y / ratio : 0.0f;
}

manager* blackbands::create(quad** up, quad** down) {
    *up = nullptr;
    *down = nullptr;
    const float h = height();
    if (!(h > 0.0f)) return nullptr;
    auto* bands = new manager("BLACK BANDS MANAGER", 0, 0, 0, 0);
    *up = makeBand("BLACKBANDS UP", bands, h, 0.0f);
    *down = makeBand("BLACKBANDS DOWN", bands, h, 480.0f);
    return bands;
}

void blackbands::destroy(manager** bands, quad** up, quad** down) {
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
