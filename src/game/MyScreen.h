#pragma once

#include "frw/dsp/screen.h"

// The game's screen: fits the 320 x 480 design space to the device.
// Tall screens (height / width >= 1.5) use the 640-pixel art at the full
// width, with black bands above and below. Wider ones use the 768-pixel
// tablet art, drawn as on a 3:4 tablet and fitted into the window, with
// black bands above and below or on the left and right. Sets the engine's
// content scale factor to match the art.
class MyScreen : public frw::dsp::screen {
public:
    // Where the design area lies in a window and how the art is scaled to it.
    struct DesignArea {
        // Pixels per design unit (x, y).
        engine::Point ratio;
        // The design area's top-left corner in window pixels: the width of
        // the left band (x) and the height of the top band (y); the bands
        // on the opposite sides are as wide.
        engine::Point band;
        // The engine's content scale factor for the art of this shape.
        float contentScaleFactor;
    };

    // Measures the engine window and sets the content scale factor.
    MyScreen();

    engine::Point getRatioPosition() override { return _ratioPosition; }
    engine::Point getRatioContent() override { return _ratioContent; }

    // Whether a screen of this size counts as tall (and so uses the "iphone" art).
    static bool isTall(int width, int height);

    // The design area of a window of this size in pixels: the one mapping
    // that drawing, touches and scripted touches share.
    static DesignArea designArea(int width, int height);

    engine::Point _ratioPosition;
    engine::Point _ratioContent;
};
