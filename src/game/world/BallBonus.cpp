/*
 * Adds an icon and a bonus effect to an ordinary ball and ties both to its life. onCreate() builds
 * them, onUpdate() carries the icon along, dead() sends it off and showExplosion() plays the
 * effect. Both pointers are null until onCreate(), so the methods that use them test them first.
 */
#include "game/world/BallBonus.h"

#include "frw/message/parameters.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BonusEffect.h"
#include "game/world/BonusIcon.h"
#include "game/world/detail/Notify.h"

namespace {

// Timing duration of the bonus effects, seconds.
constexpr float kEffectDuration = 1.0f;

}  // namespace

BallBonus::BallBonus(const char* iconFile, const char* iconName, BallTypes effectNumber)
    : _iconFile(iconFile),
      _iconName(iconName),
      _effectNumber(effectNumber),
      _icon(nullptr),
      _effect(nullptr),
      _burst(false) {}

BallBonus::~BallBonus() {
    delete _icon;
    delete _effect;
}

void BallBonus::onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) {
    cTumboBall::onCreate(resources, batch);
    _bonus = true;
    delete _icon;
    _icon = new BonusIcon(resources, _iconFile, _iconName);
    _icon->priority(priority() + 2);
    // Needs the new icon in place, since this override passes the opacity on to it.
    alpha(1.0f);
    delete _effect;
    _effect = new BonusEffect(resources);
    _effect->create(_effectNumber, kEffectDuration);
}

void BallBonus::onUpdate(float dt) {
    cTumboBall::onUpdate(dt);
    if (!_icon) return;
    _icon->position(position());
    // A hiding icon still follows the ball's position but keeps its own size and visibility, so
    // the ball's cannot disturb its exit.
    if (!_icon->isHiding()) {
        _icon->scale(scale());
        _icon->visible(isVisible());
    }
    if (!SceneGame::pause) _icon->update(dt);
}

void BallBonus::dead(float delay) {
    if (_burst || isDead() || isDeading()) return;
    _burst = true;
    if (_icon) _icon->hide();
    cTumboBall::dead(delay);
}

void BallBonus::alpha(float a) {
    cTumboBall::alpha(a);
    if (_icon) _icon->alpha(a);
}

void BallBonus::showExplosion() {
    if (!_effect) return;
    _effect->setPosition(position());
    _effect->run();
}

void BallBonus::sendWithBall(const char* channel, unsigned id) {
    frw::message::parameters params;
    // The cast to cTumboBall* comes first because a void* keeps only an address: the receiver must
    // cast back to exactly that type.
    params << static_cast<void*>(static_cast<cTumboBall*>(this));
    worldnotify::send(channel, id, &params);
}
