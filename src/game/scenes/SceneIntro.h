#pragma once

#include "frw/math/path.h"
#include "game/scenes/StoryScene.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The intro: a picture under a breathing ray of light while the speech bubble
// tells texts 1000 to 1002 to the intro music. After a 2 s pause the bubble
// appears with the first text; a touch shows a text still appearing whole, a
// touch on a text fully shown moves to the next one, and after the third the
// bubble fades out and the scene fades through black to the next scene.
class SceneIntro : public StoryScene {
public:
    // Steps of the telling.
    enum State : int32_t {
        kStateWaiting = 0,
        kStateBaloonAppearing = 1,
        kStateFirstText = 2,
        kStateSecondTextAppearing = 3,
        kStateSecondText = 4,
        kStateThirdTextAppearing = 5,
        kStateThirdText = 6,
        kStateLeaving = 7,
        kStateFadingOut = 8,
    };

    // The first intro, which leads to "SceneWorldMap".
    SceneIntro();
    // The registry's create function for "SceneIntro".
    static frw::core::scene* createit_();

    // Layers, pictures and bubble, the intro music, the 2 s pause.
    void initialize() override;
    // The pause, the texts in turn and the breathing ray light.
    void update(float dt) override;
    // Stops the music and gives back everything initialize made.
    void finalize() override;

    // Where the intro leads, through a 1 s fade through black.
    const char* const _next;
    // "LAYER BACKGROUND" (the pictures), "LAYER SPRITES", "LAYER GUI"; owned.
    frw::res::manager* _background;
    frw::res::manager* _sprites;
    frw::res::manager* _gui;
    // "intro/Scene.jpg" and, over it, "intro/Raylight.png"; owned.
    frw::res::sprite* _picture;
    frw::res::sprite* _rayLight;
    // One of State.
    int32_t _state;
    // Seconds left of the pause before the bubble appears.
    float _startDelay;
    // Opacity (0..1) of the ray light: half, full, half over a period drawn afresh each cycle.
    frw::math::path<float> _ray;

protected:
    // A scene of registry name `name` that leads to `next`.
    SceneIntro(const char* name, const char* next);
    void onTouch() override;

private:
    void startRay();
};

// The intro replayed from the main menu's button; it returns to "SceneMenu".
class SceneIntroSafe : public SceneIntro {
public:
    // Registered as "SceneIntroSafe"; leads to "SceneMenu".
    SceneIntroSafe();
    // The registry's create function for "SceneIntroSafe".
    static frw::core::scene* createit_();
};
