#pragma once

#include "engine/base/Geometry.h"

namespace frw {
namespace res {

class parallax;
class sprite;

// One endless band of a parallax: two copies of a picture one screen apart
// that move at a constant speed along one axis and swap places once the front
// one has travelled a whole screen.
class parallaxnode {
public:
    // Both copies from the owner's sprite-frame cache at priority z, centred on
    // the design screen. Exactly one speed must be non-zero and both sprites
    // must exist; a failed check shows an "Assert error" box and the layer
    // goes on with what it has.
    parallaxnode(parallax* owner, const char* frameName, int z, float speedX, float speedY);
    // Takes both sprites out of their manager and releases them.
    ~parallaxnode();

    parallaxnode(const parallaxnode&) = delete;
    parallaxnode& operator=(const parallaxnode&) = delete;

    // Moves the band by dt seconds and swaps the copies when the front one has left.
    void update(float dt);
    // Where _back sits relative to _front for the current direction of travel.
    engine::Point backOffset() const;

    // Logical units per second.
    float _speedX;
    float _speedY;
    // One reference each; either may be null after a failed check.
    sprite* _front;
    sprite* _back;
    // The logical position of _front's centre.
    engine::Point _position;

private:
    void place();
};

}  // namespace res
}  // namespace frw
