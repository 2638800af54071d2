#pragma once

#include "game/scenes/StoryScene.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The first ending, shown once the whole game has been finished: a picture
// with turning stars while the speech bubble says text 5002 to the ending
// music. Once the text is fully shown a touch cross-fades to "SceneEnd2";
// the music goes on there.
class SceneEnd1 : public StoryScene {
public:
    // Steps of the telling.
    enum State : int32_t {
        kStateLeaving = 0,
        kStateBaloonAppearing = 1,
        kStateTextAppearing = 2,
        kStateWaiting = 3,
        kStateDone = 4,
    };

    // Registered as "SceneEnd1".
    SceneEnd1();
    // The registry's create function for "SceneEnd1".
    static frw::core::scene* createit_();

    // Layers, pictures and bubble; starts the ending music.
    void initialize() override;
    // The text once the bubble is in, the way out and the turning stars.
    void update(float dt) override;
    // Gives back everything initialize made; the music is left playing.
    void finalize() override;

    // "LAYER BACKGROUND" (the picture), "LAYER SPRITES" (the stars), "LAYER GUI"; owned.
    frw::res::manager* _background;
    frw::res::manager* _sprites;
    frw::res::manager* _gui;
    // "end/scene1/Scene.jpg" and "end/scene1/Stars.png"; owned.
    frw::res::sprite* _picture;
    frw::res::sprite* _stars;
    // One of State.
    int32_t _state;
    // Seconds since the scene began; also the stars' rotation in degrees.
    float _elapsed;

protected:
    void onTouch() override;
};
