/*
 * Drives one sprite from two paths and a turning speed that its user fills in through the public
 * fields. run() shows the sprite and restarts the paths, update() moves them on and copies the
 * results to the sprite, and reset() hides it again. Without a sprite the paths still run, so
 * isDone() can still become true.
 */
#include "game/world/BonusEffectLayer.h"

#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "game/world/detail/Paths.h"
#include "game/world/detail/Tween.h"

BonusEffectLayer::BonusEffectLayer(frw::res::manager* m, const char* file, const char* name)
    : _sprite(frw::res::sprite::create(file, name)), _manager(m), _angle(0.0f), _speed(0.0f) {
    if (!_sprite) return;
    if (m) _sprite->push(m);
    _sprite->visible(false);
    _sprite->scale(0.0f);
}

BonusEffectLayer::~BonusEffectLayer() {
    if (!_sprite) return;
    _sprite->pop();
    _sprite->release();
}

void BonusEffectLayer::run() {
    if (_sprite) _sprite->visible(true);
    _scale.start();
    _alpha.start();
}

void BonusEffectLayer::update(float dt) {
    // The angle carries on from its last value after run(); only reset() sets it back to 0. At 90
    // degrees per second, a step of 1/30 s turns it by 3.
    _angle += _speed * dt;
    const float scale = tween::advance(_scale, dt);
    const float alpha = tween::advance(_alpha, dt);
    if (!_sprite) return;
    _sprite->rotation(_angle);
    _sprite->scale(scale);
    // The cast cuts off the fraction, so alpha 0.5 gives 127; alpha must stay within 0 to 1 to fit
    // the byte.
    _sprite->setOpacity(static_cast<unsigned char>(alpha * 255.0f));
}

bool BonusEffectLayer::isDone() { return worldpath::finished(_scale) && worldpath::finished(_alpha); }

void BonusEffectLayer::reset() {
    _angle = 0.0f;
    if (!_sprite) return;
    _sprite->rotation(0.0f);
    _sprite->scale(0.0f);
    _sprite->setOpacity(0);
    _sprite->visible(false);
}

void BonusEffectLayer::position(const engine::Point& p) {
    if (_sprite) _sprite->position(p);
}

void BonusEffectLayer::priority(int z) {
    if (_sprite) _sprite->priority(z);
}
