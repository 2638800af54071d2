#pragma once

#include "engine/base/Geometry.h"
#include "frw/math/path.h"
#include "frw/res/manager.h"

#include <cstdint>
#include <string>

namespace frw {
namespace res {
class font;
class sprite;
}  // namespace res
}  // namespace frw

// The speech bubble of the story scenes: a bubble picture that fades in, then
// one text of the text table at a time that fades in over it, and a fade-out
// of both. Scenes push it like any resource layer, call update(dt) every frame
// and read the phase through the queries. Created with one reference for the
// creator; it owns its bubble sprite and label.
class TextBaloon : public frw::res::manager {
public:
    // What the bubble is doing; advanced by onUpdate.
    enum Phase : int32_t {
        kPhaseIdle = 0,
        kPhaseBaloonAppearing = 1,
        kPhaseDisappearing = 2,
        kPhaseBaloon = 3,
        kPhaseTextAppearing = 4,
        kPhaseText = 5,
        kPhaseFinished = 7,
    };

    // An invisible bubble along the top edge, or along the bottom edge when atBottom.
    explicit TextBaloon(bool atBottom);
    // Gives back the bubble sprite and the label.
    ~TextBaloon() override;

    // Fades the bubble in over half of `seconds`.
    void show(float seconds);
    // Fades text textId of the text table in (0.5 s), in colour, replacing the text shown.
    void show(int textId, engine::Color3B colour);
    // Shows the text being faded in whole at once.
    void tap();
    // Fades bubble and text out (0.25 s).
    void hide();
    // Advances the running fade and the phase.
    void onUpdate(float dt) override;

    // The bubble is shown and no text has been asked for.
    bool isBaloon() const { return _phase == kPhaseBaloon; }
    // The text is fully shown.
    bool isText() const { return _phase == kPhaseText; }
    // Bubble and text have faded out.
    bool isFinished() const { return _phase == kPhaseFinished; }

    // The bubble picture "baloon/Baloon.png"; owned.
    frw::res::sprite* _baloon;
    // The text, centred, lines wrapped at 300 units (inside the border); owned (null when the font is missing).
    frw::res::font* _label;
    // The text shown, as the table gave it.
    std::string _text;
    // Opacity (0..1) of the bubble while it appears, and of everything while it disappears.
    frw::math::path<float> _baloonFade;
    // Opacity (0..1) of the text while it appears.
    frw::math::path<float> _textFade;
    int32_t _phase;
};
