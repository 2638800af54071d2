/*
 * Wraps one sprite and runs its collection animation. Outside the collection, calls pass straight
 * to the sprite; hide() then starts a clock that update() turns into scale and opacity until the
 * time is up. Every sprite access is guarded, so an icon whose sprite failed to load still keeps
 * its timing.
 */
#include "game/world/BonusIcon.h"

#include "frw/res/manager.h"
#include "frw/res/sprite.h"

#include <algorithm>

BonusIcon::BonusIcon(frw::res::manager* m, const char* file, const char* name)
    : _manager(m), _sprite(frw::res::sprite::create(file, name)), _hiding(false), _time(0.0f) {
    push();
    if (_sprite) _sprite->playAnimation("idle");
}

BonusIcon::~BonusIcon() {
    if (!_sprite) return;
    _sprite->pop();
    _sprite->release();
}

void BonusIcon::push() {
    if (_sprite && _manager) _sprite->push(_manager);
}

void BonusIcon::pop() {
    if (_sprite) _sprite->pop();
}

void BonusIcon::position(const engine::Point& p) {
    if (_sprite) _sprite->position(p);
}

void BonusIcon::scale(float s) {
    if (_sprite) _sprite->scale(s);
}

void BonusIcon::visible(bool v) {
    if (_sprite) _sprite->visible(v);
}

void BonusIcon::priority(int z) {
    if (_sprite) _sprite->priority(z);
}

float BonusIcon::alpha() { return _sprite ? _sprite->getOpacity() / 255.0f : 1.0f; }

void BonusIcon::alpha(float a) {
    // While collecting, update() owns the opacity, and a value from outside would break the fade.
    if (_hiding || !_sprite) return;
    // For example, a = 0.5 gives 0.6, stored as 153, while 0.9 gives 1.08, clamped to full
    // opacity.
    _sprite->setOpacity(static_cast<unsigned char>(std::clamp(1.2f * a, 0.0f, 1.0f) * 255.0f));
}

void BonusIcon::hide() {
    _hiding = true;
    _time = 0.0f;
    if (!_sprite) return;
    _sprite->visible(true);
    _sprite->priority(static_cast<int>(frw::res::overlaybase::kPriorityHigh));
}

void BonusIcon::update(float dt) {
    if (!_hiding) return;
    _time += dt;
    const float t = _time / kHideSeconds;
    if (_sprite) {
        _sprite->scale(1.0f + t);
        // After 1.5 s t is 0.75: scale 1.75, opacity 63. The last step can take t past 1, so the
        // fade is held at 0 to keep the cast in range.
        _sprite->setOpacity(static_cast<unsigned char>(std::max(1.0f - t, 0.0f) * 255.0f));
    }
    // The sprite stays visible here, at opacity 0 and its enlarged scale.
    if (t > 1.0f) _hiding = false;
}
