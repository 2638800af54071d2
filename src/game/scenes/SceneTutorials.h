#pragma once

#include "game/scenes/StoryScene.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The tutorial: three full-screen pages, each with its text in the speech
// bubble (4000 to 4002), to the menu music, which starts again when it has
// been silent for 7 s. A touch shows a text still appearing whole; a touch on
// a text fully shown turns to the next page, and past the last page the
// scene fades through black to the next scene.
class SceneTutorials : public StoryScene {
public:
    // Steps of the telling.
    enum State : int32_t {
        kStateLeaving = 0,
        kStateBaloonAppearing = 2,
        kStatePage = 3,
        kStateTapped = 4,
        kStateDone = 5,
    };
    // Number of pages.
    static constexpr int32_t kPages = 3;

    // The tutorial before the first level, which leads to "SceneGame".
    SceneTutorials();
    // The registry's create function for "SceneTutorial".
    static frw::core::scene* createit_();

    // The pages (the first one shown), the menu music and the bubble fading in.
    void initialize() override;
    // The first text once the bubble is in, the way out, and the music watch.
    void update(float dt) override;
    // Gives back everything initialize made and stops the music.
    void finalize() override;
    // Turns to the next page with its text; past the last one, asks to leave.
    void next();

    // The page pictures, in page order.
    static const char* const pages_[kPages];

    // Where the tutorial leads, through a 1 s fade through black.
    const char* const _next;
    // "TUTORIAL LAYER BACKGROUND", holding the pages; owned.
    frw::res::manager* _layer;
    // The page pictures; owned. Only the page shown is visible.
    frw::res::sprite* _pages[kPages];
    // The page shown, 0 to 2 (3 once the last one has been passed).
    int32_t _page;
    // One of State.
    int32_t _state;
    // Seconds the music has been silent since it last played.
    float _silence;

protected:
    // A scene of registry name `name` that leads to `next`.
    SceneTutorials(const char* name, const char* next);
    void onTouch() override;
};

// The tutorial replayed from the world map's button; it returns to "SceneWorldMap".
class SceneTutorialsSafe : public SceneTutorials {
public:
    // Registered as "SceneTutorialSafe"; leads to "SceneWorldMap".
    SceneTutorialsSafe();
    // The registry's create function for "SceneTutorialSafe".
    static frw::core::scene* createit_();
};
