#include "game/MyScreen.h"

#include "engine/director/Director.h"

bool MyScreen::isTall(int width, int height) { return static_cast<float>(height) / static_cast<float>(width) >= 1.5f; }

MyScreen::MyScreen() {
    const float width = static_cast<float>(_width);
    const float height = static_cast<float>(_height);
    float scaleFactor;
    if (isTall(_width, _height)) {
        _ratioPosition = engine::Point(width / 320.0f, width * 1.5f / 480.0f);
        scaleFactor = 640.0f / width;
        _blackBand = engine::Point(0.0f, (height - width * 1.5f) * 0.5f);
    } else {
        _ratioPosition = engine::Point(width / 320.0f, height / 480.0f);
        scaleFactor = 768.0f / width;
        _blackBand = engine::Point(0.0f, (height - width * 1.3333334f) * 0.5f);
    }
    _ratioContent = _ratioPosition;
    engine::Director::getInstance()->setContentScaleFactor(scaleFactor);
}
