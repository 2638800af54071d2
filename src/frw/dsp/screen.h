#pragma once

#include "engine/base/Geometry.h"

namespace frw {
namespace dsp {

// The device screen and how the 320 x 480 design space maps onto it. The first
// screen constructed becomes the instance.
class screen {
public:
    // Reads the engine window's size in pixels; no black band.
    screen();
    virtual ~screen();

    // The current screen, or null.
    static screen* getInstance();

    // Screen size in pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    // The centre in pixels (integer halves).
    engine::Point center() const;

    // Pixels per design unit for positions (x, y).
    virtual engine::Point getRatioPosition() = 0;
    // Pixels per design unit for sizes (x, y).
    virtual engine::Point getRatioContent() = 0;
    // Where the design area starts, in pixels: the width of the left black band (x)
    // and the height of the top one (y); the bands opposite are as large.
    virtual engine::Point getBlackBand();

    int _width;
    int _height;
    engine::Point _blackBand;
};

}  // namespace dsp
}  // namespace frw
