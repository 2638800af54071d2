#pragma once

#include "engine/sprite/Sprite.h"
#include "frw/res/overlay.h"

namespace frw {
namespace res {

// A solid-colour rectangle: the plain white picture "common/bianco.png"
// stretched by its texture rectangle and tinted. Used for the black bands of
// tall screens, darkened backgrounds and fills. Colour, opacity and
// visibility are the engine sprite's. Created with one reference for the creator.
class quad : public overlay<engine::Sprite> {
public:
    // Covers the whole device with a margin of one pixel.
    quad(const char* name, const engine::Color3B& c);
    // A rectangle of r's size in design units (scaled with the screen's content
    // ratio); r's origin is its offset inside the picture.
    quad(const char* name, const engine::Color3B& c, const engine::Rect& r);

    // Leaves any manager it is in, then enters m (null: just leaves).
    void push(manager* m) override;
    void pop() override;
    // Places the quad at logical p: its centre (_centred) or top-left corner.
    // With _useRatio p is scaled with the screen's ratio and black band;
    // without it straight from the design screen (480 x 320 on a device wider
    // than high) to the whole device.
    void position(const engine::Point& p) override;
    using overlay<engine::Sprite>::position;

    // Scale positions with the screen's ratio and black band (else design screen to device).
    bool _useRatio;
    // The logical position is the centre (else the top-left corner).
    bool _centred;

private:
    void initialise(const engine::Rect& textureRect, const engine::Color3B& c);
};

}  // namespace res
}  // namespace frw
