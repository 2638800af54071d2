#pragma once

#include "game/scenes/StoryScene.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The second ending, after the first: a picture while the speech bubble says
// texts 5000 and 5001 to the ending music that the first ending started. A
// touch shows a text still appearing whole or turns to the second text; once
// that is fully shown a touch fades through black to "SceneMenu" and the
// music stops. The bubble stays until the fade.
class SceneEnd2 : public StoryScene {
public:
    // Steps of the telling.
    enum State : int32_t {
        kStateLeaving = 0,
        kStateBaloonAppearing = 1,
        kStateFirstText = 3,
        kStateSecondTextAppearing = 5,
        kStateWaiting = 7,
        kStateDone = 8,
    };

    // Registered as "SceneEnd2".
    SceneEnd2();
    // The registry's create function for "SceneEnd2".
    static frw::core::scene* createit_();

    // The picture and the bubble.
    void initialize() override;
    // The first text once the bubble is in, and the way out.
    void update(float dt) override;
    // Stops the ending music and gives back everything initialize made.
    void finalize() override;

    // "LAYER BACKGROUND", holding the picture; owned.
    frw::res::manager* _background;
    // "end/scene2/Scene.jpg"; owned.
    frw::res::sprite* _picture;
    // One of State.
    int32_t _state;

protected:
    void onTouch() override;
};
