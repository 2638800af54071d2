#pragma once

#include "frw/dsp/screen.h"

// The game's screen: fits the 320 x 480 design space to the device's width.
// Tall screens (height / width >= 1.5) use the 640-pixel art and get black bands
// above and below; wider ones use the 768-pixel art. Sets the engine's content
// scale factor to match the art.
class MyScreen : public frw::dsp::screen {
public:
    MyScreen();

    engine::Point getRatioPosition() override { return _ratioPosition; }
    engine::Point getRatioContent() override { return _ratioContent; }

    // Whether a screen of this size counts as tall (and so uses the "iphone" art).
    static bool isTall(int width, int height);

    engine::Point _ratioPosition;
    engine::Point _ratioContent;
};
