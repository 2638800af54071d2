#pragma once

#include "engine/base/Geometry.h"

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The picture on a bonus ball that tells its bonus. When the bonus is
// collected the icon rises above everything, grows to twice its size and
// fades out over two seconds.
class BonusIcon {
public:
    // Seconds the collection takes.
    static constexpr float kHideSeconds = 2.0f;

    // Creates the icon from a definition file's character, pushed into m and playing "idle".
    BonusIcon(frw::res::manager* m, const char* file, const char* name);
    // Takes the sprite out of its manager and releases it.
    virtual ~BonusIcon();

    BonusIcon(const BonusIcon&) = delete;
    BonusIcon& operator=(const BonusIcon&) = delete;

    // Pass-throughs to the sprite (nothing without one): enter or leave the
    // manager, logical position, uniform scale, visibility, draw priority.
    void push();
    void pop();
    void position(const engine::Point& p);
    void scale(float s);
    void visible(bool v);
    void priority(int z);

    // Opacity as 0..1; 1 without a sprite.
    float alpha();
    // Opacity min(1.2 a, 1); ignored while the icon is being collected.
    void alpha(float a);
    // Starts the collection: visible, drawn at the high priority.
    void hide();
    // Advances the collection by dt seconds.
    void update(float dt);
    // True while the collection runs.
    bool isHiding() const { return _hiding; }

    frw::res::manager* _manager;
    frw::res::sprite* _sprite;
    bool _hiding;
    // Seconds since hide().
    float _time;
};
