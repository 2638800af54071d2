/*
 * Runs a timed water effect at a fixed centre as a state machine over three sprites: the inflow,
 * the pulsing centre and the vortex. show() starts it, and regular calls of update() carry it from
 * the inflow through alternating grow and shrink halves to the drain and back to idle. The drain
 * has no path of its own: it shrinks the centre from whatever scale the pulse left. A sprite that
 * could not be made is kept as null and skipped, while the states run on without it.
 */
#include "game/world/Water.h"

#include "frw/res/overlaybase.h"
#include "frw/res/sprite.h"
#include "game/world/detail/Paths.h"

namespace {

constexpr float kCentreX = 160.0f;
constexpr float kCentreY = 240.0f;
constexpr float kTimeUp = 10.0f;
constexpr float kVortexTurn = 200.0f;

frw::res::sprite* makeSprite(const char* file, const char* character, int priorityStep) {
    frw::res::sprite* s = frw::res::sprite::create(file, character);
    if (!s) return nullptr;
    s->priority(static_cast<int>(frw::res::overlaybase::kPriorityLow) + priorityStep);
    s->playAnimation("idle");
    s->position(kCentreX, kCentreY);
    s->setVisible(false);
    return s;
}

frw::math::path<float> makePath(float from, float to, float duration) {
    return frw::math::path<float>(duration, {from, to});
}

void setScale(frw::res::sprite* s, float scale) {
    if (s) s->scale(scale);
}

void setVisible(frw::res::sprite* s, bool visible) {
    if (s) s->setVisible(visible);
}

}  // namespace

_WATER::_WATER()
    : _in(makeSprite("game/items/Acqua_InOut.xml", "Acqua_InOut", 1)),
      _centre(makeSprite("game/items/Acqua_CenterLevel.xml", "Acqua_CenterLevel", 2)),
      _vortex(makeSprite("game/items/Vortex.xml", "Vortex", 3)),
      _inPath(makePath(0.0f, 1.3f, 1.0f)),
      _growPath(makePath(0.9f, 1.0f, 2.0f)),
      _shrinkPath(makePath(1.0f, 0.9f, 2.0f)),
      _resources(nullptr),
      _time(0.0f),
      _angle(0.0f),
      _state(kIdle) {
    setScale(_in, 0.0f);
}

_WATER::~_WATER() {
    for (frw::res::sprite* s : {_in, _centre, _vortex}) {
        if (!s) continue;
        s->pop();
        s->release();
    }
}

void _WATER::show(frw::res::manager* resources) {
    // The first manager given is kept, so a repeated show() does not push the sprites twice. With
    // null resources the effect still starts, and a later call can push them.
    if (!_resources && resources) {
        _resources = resources;
        for (frw::res::sprite* s : {_in, _centre, _vortex}) {
            if (s) s->push(resources);
        }
    }
    setVisible(_in, true);
    setScale(_in, 0.0f);
    _inPath.start();
    _state = kFlowingIn;
}

void _WATER::update(float dt) {
    switch (_state) {
        case kFlowingIn:
            setScale(_in, _inPath.update(dt));
            if (!worldpath::finished(_inPath)) return;
            setVisible(_in, false);
            setVisible(_centre, true);
            // The countdown starts only after the inflow, so its 1 s is not taken from the 10 s.
            _time = kTimeUp;
            _growPath.start();
            _state = kGrowing;
            return;
        case kGrowing:
        case kShrinking: {
            // Taken before the state flips below, so the frame that ends a half still counts as
            // that half when the vortex is decided.
            const bool growing = _state == kGrowing;
            frw::math::path<float>& pulse = growing ? _growPath : _shrinkPath;
            setScale(_centre, pulse.update(dt));
            if (worldpath::finished(pulse)) {
                (growing ? _shrinkPath : _growPath).start();
                _state = growing ? kShrinking : kGrowing;
            }
            // Runs across the halves without a reset: at 2 s each, 10 s hold about five of them.
            _time -= dt;
            if (_time >= 0.0f) return;
            // The vortex only shows when the time runs out while shrinking.
            if (!growing) setVisible(_vortex, true);
            // Replaces a flip made earlier in the same frame; this must stay after it, or the
            // pulse would go on.
            _state = kDraining;
            return;
        }
        case kDraining: {
            // The scale falls by 1 per second, so a centre at 0.95 is gone after about 0.95 s.
            // Without a centre sprite s starts at -dt and the drain ends on its first frame.
            const float s = (_centre ? _centre->scale() : 0.0f) - dt;
            _angle += kVortexTurn * dt;
            setScale(_centre, s);
            setScale(_vortex, s);
            if (_vortex) _vortex->rotation(_angle);
            if (s >= 0.0f) return;
            for (frw::res::sprite* sp : {_in, _centre, _vortex}) setVisible(sp, false);
            _state = kIdle;
            return;
        }
        default:
            return;
    }
}
