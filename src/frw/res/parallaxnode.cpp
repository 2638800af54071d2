/*
 * Scrolls a band endlessly with two copies of one picture, the back copy trailing the front by a
 * screen. Only the front's position is stored; the back's is derived from it and the sign of the
 * speed. When the front has left the screen, the copies swap roles and the stored position becomes
 * that of the old back copy, so the visible picture does not jump.
 */
#include "frw/res/parallaxnode.h"

#include "engine/platform/Application.h"
#include "frw/res/parallax.h"
#include "frw/res/sprite.h"

#include <cstdio>
#include <utility>

namespace frw {
namespace res {

namespace {

constexpr float kScreenWidth = 320.0f;
constexpr float kScreenHeight = 480.0f;
const engine::Point kCentre(160.0f, 240.0f);

// Shows a message and returns, so the code after a failed check still runs and has to cope with
// null sprites.
void check(bool ok, int line) {
    if (ok) return;
    char text[128];
    std::snprintf(text, sizeof(text), "%s function:%s line:%d", "frw/res/parallax", "parallaxnode", line);
    engine::Application::getInstance()->messageBox(text, "Assert error");
}

}  // namespace

parallaxnode::parallaxnode(parallax* owner, const char* frameName, int z, float speedX, float speedY)
    : _speedX(speedX), _speedY(speedY), _front(nullptr), _back(nullptr), _position(kCentre) {
    // Exactly one axis must move; both zero or both non-zero fail.
    check((speedX == 0.0f) != (speedY == 0.0f), 21);
    if (owner) {
        _front = owner->createSpriteFromDataSheet(frameName);
        _back = owner->createSpriteFromDataSheet(frameName);
    }
    check(_front != nullptr, 22);
    check(_back != nullptr, 23);
    for (sprite* s : {_front, _back}) {
        // Set before the sprites are pushed, as the manager reads the priority when it adds them.
        if (s) s->priority(z);
    }
    place();
}

parallaxnode::~parallaxnode() {
    for (sprite* s : {_front, _back}) {
        if (!s) continue;
        s->pop();
        s->release();
    }
}

// The back copy lies opposite to the direction of travel: a band moving left has it 320 to the
// right, ready to fill the space that opens. The x speed is tested first, so it decides if both
// are set.
engine::Point parallaxnode::backOffset() const {
    if (_speedX < 0.0f) return engine::Point(kScreenWidth, 0.0f);
    if (_speedX > 0.0f) return engine::Point(-kScreenWidth, 0.0f);
    if (_speedY < 0.0f) return engine::Point(0.0f, kScreenHeight);
    if (_speedY > 0.0f) return engine::Point(0.0f, -kScreenHeight);
    return engine::Point(0.0f, 0.0f);
}

void parallaxnode::place() {
    if (_front) _front->position(_position);
    if (_back) _back->position(_position + backOffset());
}

void parallaxnode::update(float dt) {
    _position = _position + engine::Point(dt * _speedX, dt * _speedY);
    place();
    // Once the front copy has travelled a whole screen it goes one screen
    // beyond the back copy (less its overshoot) and the two swap roles.
    const engine::Point back = _position + backOffset();
    engine::Point jump;
    bool wrap = false;
    // With speedY above 0 and y at 725, the limit of 720 is passed by 5. The back copy is at 245,
    // the jump is -485, and the old front goes to -240, above the screen.
    if (_speedY > 0.0f && _position.y > kCentre.y + kScreenHeight) {
        jump = engine::Point(0.0f, -kScreenHeight - (_position.y - (kCentre.y + kScreenHeight)));
        wrap = true;
    } else if (_speedY < 0.0f && _position.y < kCentre.y - kScreenHeight) {
        jump = engine::Point(0.0f, _position.y - (kCentre.y - kScreenHeight) + kScreenHeight);
        wrap = true;
    } else if (_speedX > 0.0f && _position.x > kCentre.x + kScreenWidth) {
        jump = engine::Point(-kScreenWidth - (_position.x - (kCentre.x + kScreenWidth)), 0.0f);
        wrap = true;
    } else if (_speedX < 0.0f && _position.x < kCentre.x - kScreenWidth) {
        jump = engine::Point(_position.x - (kCentre.x - kScreenWidth) + kScreenWidth, 0.0f);
        wrap = true;
    }
    if (!wrap) return;
    if (_front) _front->position(back + jump);
    std::swap(_front, _back);
    // The old back copy is now the front, so scrolling goes on from where it already stands, 245
    // in the example above.
    _position = back;
}

}  // namespace res
}  // namespace frw
