#pragma once

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// One of the three stars of the in-game display. When the level clock takes
// it away it swells to three times its size and fades out over one second
// while a flash grows from nothing and turns behind it.
class GameGuiStar {
public:
    // Adds the star (animation `index` of the star sprites) and its flash to
    // `layer`, drawn just above the normal priority; the star owns both sprites.
    GameGuiStar(frw::res::manager* layer, int index);
    // Takes both sprites out of their layer and releases them.
    ~GameGuiStar();

    GameGuiStar(const GameGuiStar&) = delete;
    GameGuiStar& operator=(const GameGuiStar&) = delete;

    // Places star and flash at a layout point.
    void setPosition(float x, float y);
    // Starts the vanishing; a star already vanishing goes on as it was.
    void hide();
    // Advances the vanishing by dt seconds; nothing before hide() or once it is over.
    void update(float dt);

    // hide() has been called.
    bool _vanishing;
    // Uniform scales of the star (from 1) and of the flash (from 0).
    float _starScale;
    float _flashScale;
    // Degrees, clockwise.
    float _flashRotation;
    // 1 while whole, below 0 once gone.
    float _alpha;
    // Owned; null when the sprite definition cannot be loaded.
    frw::res::sprite* _star;
    frw::res::sprite* _flash;
};
