/*
 * Blends a node's colour channel by channel from the colour read at the start. TintTo derives each
 * channel's change from its end colour, TintBy takes signed changes as given, and both pass them
 * through one helper that limits and rounds the result.
 */
#include "engine/action/ActionTint.h"

#include "engine/node/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Limits the value before narrowing it, since a byte would wrap round: from 200 with delta 100, t
// = 1 gives 300, stored as 255 and not 44.
uint8_t channel(uint8_t from, float delta, float t) {
    const float value = std::clamp(from + delta * t, 0.0f, 255.0f);
    return static_cast<uint8_t>(std::lround(value));
}

}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    TintTo* action = new TintTo();
    action->initWithDuration(duration, red, green, blue);
    action->autorelease();
    return action;
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    _to = Color3B(red, green, blue);
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    // The difference is taken in float because it is negative when a channel falls.
    _target->setColor(Color3B(channel(_from.r, static_cast<float>(_to.r) - _from.r, t),
                              channel(_from.g, static_cast<float>(_to.g) - _from.g, t),
                              channel(_from.b, static_cast<float>(_to.b) - _from.b, t)));
}

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    TintBy* action = new TintBy();
    action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    action->autorelease();
    return action;
}

bool TintBy::initWithDuration(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    // Kept as int, since a change may be negative or exceed 255.
    _delta[0] = deltaRed;
    _delta[1] = deltaGreen;
    _delta[2] = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    // The limit applies to the result, not to the delta: a channel at 200 with delta 100 reaches
    // 255 at t = 0.55 and stays there.
    _target->setColor(Color3B(channel(_from.r, static_cast<float>(_delta[0]), t),
                              channel(_from.g, static_cast<float>(_delta[1]), t),
                              channel(_from.b, static_cast<float>(_delta[2]), t)));
}

}  // namespace engine
