#pragma once

#include "frw/core/scene.h"
#include "frw/math/path.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The first scene: the publisher's logo, the developer's logo and the loading
// picture, each faded in over black (0.5 s) and held (1 s); the logos then
// fade out (0.5 s), the loading picture stays another second before the scene
// asks once for "SceneMenu" (fade through black, 1 s). No buttons; touches
// are ignored.
class SceneLoading : public frw::core::scene {
public:
    // Phases of update.
    enum Step : int32_t { kStepFadeIn = 0, kStepHold = 1, kStepFadeOut = 2, kStepLastHold = 4 };

    SceneLoading();
    // The registry's create function for "SceneLoading".
    static frw::core::scene* createit_();

    // Shows the first picture at opacity 0 and starts its fade-in.
    void initialize() override;
    void update(float dt) override;
    // Releases the picture and the layer, then empties the texture cache.
    void finalize() override;

    // The three pictures, in the order shown.
    static const char* const logos_[3];

    // "sprite manager loading", holding the picture shown.
    frw::res::manager* _layer;
    frw::res::sprite* _logo;
    // The opacity curve of the running fade (one 0.5 s segment).
    frw::math::path<float> _fade;
    int32_t _step;
    // The picture shown, 0 to 2.
    int32_t _index;
    // Seconds left of a hold.
    float _timer;

private:
    void showLogo();
    void dropLogo();
    void startFade(float from, float to);
    // Advances the fade and applies it; true once it has finished.
    bool fade(float dt);
};
