/*
 * Builds an animation's frame records and balances their hold on a sprite frame: the constructor
 * that is given one retains it, and the destructor releases it.
 */
#include "frw/res/frame.h"

#include "engine/sprite/SpriteFrame.h"

namespace frw {
namespace res {

frame::frame() : _delay(0.0f), _animation(nullptr), _spriteFrame(nullptr) {}

// The copy starts with a null sprite frame because it takes no reference, so its destructor has
// none to release.
frame::frame(const frame& other)
    : _uvOrigin(other._uvOrigin),
      _uvEnd(other._uvEnd),
      _delay(other._delay),
      _animation(other._animation),
      _spriteFrame(nullptr) {}

frame::frame(animation* owner) : _delay(0.0f), _animation(owner), _spriteFrame(nullptr) {}

frame::frame(animation* owner, const engine::Point& uvOrigin, const engine::Point& uvEnd, float delay)
    : _uvOrigin(uvOrigin), _uvEnd(uvEnd), _delay(delay), _animation(owner), _spriteFrame(nullptr) {}

frame::frame(engine::SpriteFrame* spriteFrame, float delay)
    : _delay(delay), _animation(nullptr), _spriteFrame(spriteFrame) {
    if (_spriteFrame) _spriteFrame->retain();
}

frame::~frame() {
    if (_spriteFrame) _spriteFrame->release();
}

}  // namespace res
}  // namespace frw
