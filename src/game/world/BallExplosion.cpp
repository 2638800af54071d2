/*
 * Plays a burst of three sprites, each driven by a scale path and an alpha path. The constructor
 * makes them hidden, run() places them and restarts the paths, and update() advances everything
 * until the last alpha path is finished, then hides them. A sprite that could not be made stays
 * null and is skipped, while its paths still run, so the burst ends all the same.
 */
#include "game/world/BallExplosion.h"

#include "frw/math/random.h"
#include "frw/res/managerBatch.h"
#include "frw/res/sprite.h"
#include "game/world/detail/Paths.h"
#include "game/world/detail/Tween.h"

namespace {

// Turning speeds, degrees per second.
constexpr float kSmokeTurn = 100.0f;
constexpr float kBlastTurn = 150.0f;

// The caller owns the result and gives it back through destroyPart(). Null if the sprite cannot be
// created; without a batch it is made but not pushed anywhere.
frw::res::sprite* makePart(frw::res::managerBatch* batch, const char* file, const char* name, float priority) {
    frw::res::sprite* s = frw::res::sprite::create(file, name);
    if (!s) return nullptr;
    s->priority(static_cast<int>(priority));
    s->setOpacity(0);
    s->visible(false);
    if (batch) batch->push(s);
    return s;
}

void destroyPart(frw::res::sprite* s) {
    if (!s) return;
    s->pop();
    s->release();
}

// Shows one part: scale and alpha from its paths, turned by angle. True once it has faded out.
bool showPart(frw::res::sprite* s, frw::math::path<float>& scale, frw::math::path<float>& alpha, float angle,
              float dt) {
    const float size = tween::advance(scale, dt);
    const float opacity = tween::advance(alpha, dt);
    if (s) {
        s->scale(size);
        // Alpha must stay within 0 to 1 to fit the byte: 1 gives 255, 0.5 gives 127 as the
        // fraction is cut.
        s->setOpacity(static_cast<unsigned char>(opacity * 255.0f));
        s->rotation(angle);
    }
    return worldpath::finished(alpha);
}

}  // namespace

BallExplosion::BallExplosion(frw::res::manager* m, frw::res::managerBatch* b)
    : _smoke(nullptr),
      _debris(nullptr),
      _blast(nullptr),
      _smokeAngle(0.0f),
      _blastAngle(0.0f),
      _running(false),
      _manager(m),
      _batch(b) {
    const float normal = frw::res::overlaybase::kPriorityNormal;
    // The smoke lies at the back, the blast over it and the debris in front.
    _smoke = makePart(b, "game/items/esplosione3.xml", "esplosione3", normal + 90);
    _blast = makePart(b, "game/items/esplosione2.xml", "esplosione2", normal + 91);
    _debris = makePart(b, "game/items/esplosione1.xml", "esplosione1", normal + 92);
}

BallExplosion::~BallExplosion() {
    destroyPart(_smoke);
    destroyPart(_debris);
    destroyPart(_blast);
}

void BallExplosion::run(const engine::Point& p) {
    for (frw::res::sprite* s : {_smoke, _debris, _blast}) {
        if (!s) continue;
        s->visible(true);
        s->position(p);
    }
    // Each scale path gets a longer time than its alpha path, so a part is still growing when it
    // vanishes.
    worldpath::start(_smokeScale, 0.6f, 2.0f, 2.0f);
    worldpath::start(_smokeAlpha, 1.0f, 0.0f, 1.5f);
    worldpath::start(_debrisScale, 0.6f, 1.5f, 1.0f);
    worldpath::start(_debrisAlpha, 1.0f, 0.0f, 0.5f);
    worldpath::start(_blastScale, 0.4f, 1.5f, 2.0f);
    worldpath::start(_blastAlpha, 1.0f, 0.0f, 1.5f);
    _smokeAngle = static_cast<float>(frw::math::random::Range(0, 100));
    _blastAngle = static_cast<float>(frw::math::random::Range(0, 100));
    // Must be set before update(), which returns at once for a burst that is not running.
    _running = true;
    // The first frame already shows the burst at its start.
    update(0.0f);
}

void BallExplosion::update(float dt) {
    if (!_running) return;
    _smokeAngle += kSmokeTurn * dt;
    _blastAngle += kBlastTurn * dt;
    // All three calls are made before the results are tested; joining them with && would leave
    // later parts standing still while an earlier one is unfinished.
    const bool smokeDone = showPart(_smoke, _smokeScale, _smokeAlpha, _smokeAngle, dt);
    const bool debrisDone = showPart(_debris, _debrisScale, _debrisAlpha, 0.0f, dt);
    const bool blastDone = showPart(_blast, _blastScale, _blastAlpha, _blastAngle, dt);
    if (!smokeDone || !debrisDone || !blastDone) return;
    for (frw::res::sprite* s : {_smoke, _debris, _blast}) {
        if (s) s->visible(false);
    }
    _running = false;
}
