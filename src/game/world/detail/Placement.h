#pragma once

#include "engine/base/Geometry.h"
#include "frw/res/animation.h"
#include "frw/res/sprite.h"

// Keeps a sprite at a logical point without placing it anew every frame: a
// sprite is placed again only when the point or its picture (which decides
// the hotspot offset) has changed. Resting balls and what follows them then
// cost next to nothing per frame.
class Placement {
public:
    void place(frw::res::sprite* s, const engine::Point& p) {
        const frw::res::animation* animation = s->_animation;
        const int picture = animation ? animation->_currentFrame : -1;
        if (animation == _animation && picture == _picture && s->position() == p) return;
        s->position(p);
        _animation = animation;
        _picture = picture;
    }
    void turn(frw::res::sprite* s, float degrees) {
        if (s->rotation() != degrees) s->rotation(degrees);
    }

private:
    const frw::res::animation* _animation = nullptr;
    int _picture = -1;
};
