#pragma once

#include "frw/math/path.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// One star of the result screen: either shown at once, or awarded with an
// arrival (it shrinks from three times its size into place and fades in
// while a flash collapses over it, 0.5 s, then sound 18). Owns its two
// sprites, which live in the layer given at construction.
class ChangeLevelStar {
public:
    // Animation phases.
    enum Phase : int32_t { kPhaseNone = 0, kPhaseArriving = 1, kPhaseArrived = 2 };

    // Star number `index` (0 to 2; it picks the star picture and the draw
    // priority), invisible, in `layer`.
    ChangeLevelStar(frw::res::manager* layer, int index);
    // Takes both sprites out of the layer and releases them.
    ~ChangeLevelStar();

    ChangeLevelStar(const ChangeLevelStar&) = delete;
    ChangeLevelStar& operator=(const ChangeLevelStar&) = delete;

    // Places both sprites at a layout point.
    void setPosition(float x, float y);
    // immediate: the star appears in place at once, without sound.
    // Otherwise it starts its arrival; isDone() turns true after it.
    void show(bool immediate);
    // Makes both sprites invisible and rewinds the arrival.
    void hide();
    // Advances the arrival; dt in seconds.
    void update(float dt);
    // The star picture is visible.
    bool isVisible();
    // The last arrival has ended (one update after the star landed).
    bool isDone() const { return _done; }

    // Set by an animated show, cleared by hide.
    bool _shown;
    float _starScale;
    float _alpha;
    // Degrees; the flash does not turn during an arrival.
    float _flashRotation;
    int32_t _phase;
    bool _done;
    // Owned; null when its definition could not be loaded.
    frw::res::sprite* _star;
    frw::res::sprite* _flash;
    // Arrival curves over 0.5 s: opacity 0 to 1, flash scale 3 to 0, star scale 3 to 1.
    frw::math::path<float> _alphaPath;
    frw::math::path<float> _flashScalePath;
    frw::math::path<float> _starScalePath;
};
