#include "game/MyScreen.h"

#include "engine/director/Director.h"

namespace {

// The design area's height over its width on a tall phone and on a tablet.
constexpr float kPhoneShape = 1.5f;
constexpr float kTabletShape = 1.3333334f;
// The width in pixels of the art of each shape.
constexpr float kPhoneArtWidth = 640.0f;
constexpr float kTabletArtWidth = 768.0f;

}  // namespace

bool MyScreen::isTall(int width, int height) {
    return static_cast<float>(height) / static_cast<float>(width) >= kPhoneShape;
}

MyScreen::DesignArea MyScreen::designArea(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    DesignArea area;
    if (isTall(width, height)) {
        area.ratio = engine::Point(w / 320.0f, w * kPhoneShape / 480.0f);
        area.band = engine::Point(0.0f, (h - w * kPhoneShape) * 0.5f);
        area.contentScaleFactor = kPhoneArtWidth / w;
        return area;
    }
    // The tablet picture at the full width when the window is at least 3:4
    // tall, else at the full height; compared in integers so that an exact
    // 3:4 window gets no band at all.
    const bool fullWidth = static_cast<long long>(height) * 3 >= static_cast<long long>(width) * 4;
    const float pictureWidth = fullWidth ? w : h * 0.75f;
    const float pictureHeight = fullWidth ? pictureWidth * kTabletShape : h;
    area.ratio = engine::Point(pictureWidth / 320.0f, pictureHeight / 480.0f);
    area.band = engine::Point((w - pictureWidth) * 0.5f, (h - pictureHeight) * 0.5f);
    area.contentScaleFactor = kTabletArtWidth / pictureWidth;
    return area;
}

MyScreen::MyScreen() {
    const DesignArea area = designArea(_width, _height);
    _ratioPosition = area.ratio;
    _ratioContent = _ratioPosition;
    _blackBand = area.band;
    engine::Director::getInstance()->setContentScaleFactor(area.contentScaleFactor);
}
