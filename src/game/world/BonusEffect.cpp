/*
 * Plays a bonus animation made of layered pictures, each following its own scale and alpha keys.
 * create() builds the layers for a number, setPosition() places them and run() starts them; from
 * then on the BeforeUpdate callback drives update() until all layers are done. Position and
 * priority reach only layers that already exist, so create() has to come first.
 */
#include "game/world/BonusEffect.h"

#include "frw/callback/manager.h"
#include "frw/math/random.h"
#include "frw/res/overlaybase.h"
#include "game/world/BonusEffectLayer.h"
#include "game/world/detail/Tween.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using keys = std::initializer_list<tween::key>;

// A turning speed in whole degrees per second between a and b; negative turns anticlockwise.
float turn(int a, int b) { return static_cast<float>(frw::math::random::Range(a, b)); }

}  // namespace

// Registers for the frame callback, so the effect advances without its owner calling it.
BonusEffect::BonusEffect(frw::res::manager* m) : _state(kCreated), _number(-1), _manager(m) {
    *frw::callback::manager::BeforeUpdate() += this;
}

BonusEffect::~BonusEffect() {
    *frw::callback::manager::BeforeUpdate() -= this;
    // Only after the callback is removed, so that it cannot reach a deleted layer.
    for (BonusEffectLayer* layer : _layers) delete layer;
}

void BonusEffect::onCallback(frw::callback::manager* kind) {
    if (kind != frw::callback::manager::BeforeUpdate()) return;
    if (_state == kRunning) {
        // A long frame is cut to kMaxStep, so the effect slows down rather than jumping ahead.
        update(std::min(kind->_dt, kMaxStep));
    } else if (_state == kDone) {
        // Repeated on every callback until run() is called again.
        for (BonusEffectLayer* layer : _layers) layer->reset();
    }
}

void BonusEffect::update(float dt) {
    // Stays true when there are no layers, so an effect with a number create() does not know ends
    // at its first update.
    bool done = true;
    for (BonusEffectLayer* layer : _layers) {
        layer->update(dt);
        done = done && layer->isDone();
    }
    if (done) _state = kDone;
}

bool BonusEffect::isDone() { return _state == kDone; }

// Adds to the layers already present, so each effect is created once; BallBonus makes a new object
// each time. The leaf's effects subtract 0.2 from the duration, which must therefore be greater
// than that.
void BonusEffect::create(BallTypes number, float duration) {
    const float d = duration;
    _number = number;
    auto add = [this](const char* name, float speed, float scaleTime, keys scale, float alphaTime, keys alpha) {
        const std::string file = std::string("game/items/") + name + ".xml";
        auto* layer = new BonusEffectLayer(_manager, file.c_str(), name);
        layer->_speed = speed;
        tween::fill(layer->_scale, scaleTime, scale);
        tween::fill(layer->_alpha, alphaTime, alpha);
        _layers.push_back(layer);
    };
    // Three pictures over each other: a turning back, a still middle, a front turning the other way.
    auto addTrio = [&](const char* back, const char* middle, const char* front) {
        add(back, turn(100, 200), d, {{0.0f}, {1.3f}}, d, {{0.0f}, {1.0f}, {0.0f}});
        add(middle, 0.0f, d, {{0.2f, 1.5f}, {1.5f}}, d, {{0.0f}, {1.0f, 1.0f}, {0.0f}});
        add(front, -turn(100, 200), d, {{0.0f}, {1.0f}}, d, {{0.0f}, {1.0f}, {0.0f}});
    };
    // Two pictures turning against each other, fully shown for d, then fading in d / 2.
    auto addPair = [&](const char* down, const char* up) {
        // With d = 1 each picture stays opaque for 1 second and fades in 0.5, so its alpha takes
        // 1.5 seconds in total.
        add(down, turn(200, 300), d, {{0.0f}, {1.2f}}, d, {{1.0f, d}, {1.0f, d / 2}, {0.0f}});
        add(up, -turn(200, 300), d, {{0.0f}, {1.2f}}, d, {{1.0f, d}, {1.0f, d / 2}, {0.0f}});
    };
    switch (number) {
        case kBallBonusBlack:
            addTrio("Smoke", "Skull", "Light");
            break;
        case kBallBonusBlue:
            add("TakeBonus", turn(200, 300), d, {{0.0f}, {1.5f}}, d / 2, {{0.0f}, {1.0f}, {0.0f}});
            break;
        case kBallBonusGreen:
            add("Vortex_Down", turn(200, 300), d, {{0.0f}, {1.2f}}, d - 0.2f, {{0.7f}, {0.0f}});
            add("Vortex_Up", -turn(200, 300), d, {{0.0f}, {1.2f}}, d - 0.2f, {{1.0f}, {0.0f}});
            break;
        case kBallBonusPurple:
            for (int i = 0; i < 5; ++i) {
                // Each copy is slower than the one before: with d = 1, step is 0.33 for the first
                // and 1.13 for the fifth, so the gems peak one after another and the effect
                // outlasts d.
                const float step = d / 3 + i * 0.2f;
                add("Gemma", 0.0f, d, {{0.0f, i * 0.2f + d / 2}, {1.5f}}, d,
                    {{0.0f, step}, {1.0f, step}, {0.0f, step}});
            }
            break;
        case kBallBonusRed:
            addTrio("Cuore_Down", "Cuore_Mid", "Cuore_Up");
            break;
        case kBallBonusTrasparent:
            add("Explosion_Down", turn(100, 200), d, {{0.0f}, {1.0f}}, d, {{0.0f}, {1.0f}, {0.0f}});
            add("Explosion_Up", -turn(100, 200), d, {{0.0f}, {1.0f}}, d, {{0.0f}, {1.0f, 1.0f}, {0.0f}});
            break;
        case kBallBonusWhite:
            addPair("Explosion_Down", "Explosion_Up");
            break;
        case kBallBonusYellow:
            addPair("Fiore_Down", "Fiore_Up");
            break;
        case kBallLeafEffect:
            add("Vortex_Down", turn(200, 300), d, {{0.0f}, {1.2f}}, d - 0.2f, {{0.7f, d}, {0.0f}});
            add("Vortex_Up", -turn(200, 300), d, {{0.0f}, {1.2f}}, d - 0.2f, {{1.0f, d}, {0.0f}});
            // The centre of the play field; this effect needs no ball to place it.
            setPosition(160.0f, 240.0f);
            break;
        default:
            break;
    }
    // Comes last because it numbers the layers present.
    setPriority(0.0f);
}

void BonusEffect::run() {
    _state = kRunning;
    for (BonusEffectLayer* layer : _layers) layer->run();
}

void BonusEffect::setPosition(float x, float y) { setPosition(engine::Point(x, y)); }

void BonusEffect::setPosition(const engine::Point& p) {
    for (BonusEffectLayer* layer : _layers) layer->position(p);
}

void BonusEffect::setPriority(float) {
    const float base = frw::res::overlaybase::kPriorityNormal + 100.0f;
    // Layers take consecutive priorities in the order they were added, so a later picture covers
    // an earlier one: a trio gets base, base + 1 and base + 2.
    for (size_t i = 0; i < _layers.size(); ++i) _layers[i]->priority(static_cast<int>(base + i));
}
