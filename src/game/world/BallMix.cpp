/*
 * Runs a ball whose colour is settled by contact. The type field decides the picture: Contact()
 * and setBallType() change it, then setCorrectFrame() freezes the matching frame through hold().
 * Once danger() is called, onUpdate() swaps between that frame and the flash picture, and a pause
 * stops the count.
 */
#include "game/world/BallMix.h"

#include "frw/math/random.h"
#include "frw/res/animation.h"
#include "game/scenes/SceneGame.h"

#include <iterator>

namespace {

// The frame of "idle" that shows each type 0 to 7.
const int kColourFrames[] = {3, 1, 7, 8, 5, 0, 2, 6};
// A frame delay long enough that the picture never changes by itself, seconds.
constexpr float kHeld = 100000000.0f;
// The flash picture of the danger flashing.
constexpr int kFlashFrame = 1;

}  // namespace

BallMix::BallMix() : _flashState(0), _flashTimer(0.0f) {}

void BallMix::onInit() {
    cTumboBall::onInit();
    _type = kBallMix;
}

void BallMix::onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) {
    cTumboBall::onCreate(resources, batch);
    playAnimation("idle", true);
    _flashState = 0;
    _flashTimer = 0.0f;
}

void BallMix::onUpdate(float dt) {
    cTumboBall::onUpdate(dt);
    if (_flashState == 0 || SceneGame::pause) return;
    _flashTimer += dt;
    if (_flashTimer < kFlashSeconds) return;
    // Time beyond the 0.3 seconds is dropped, so a long frame causes one swap, not several.
    _flashTimer = 0.0f;
    if (_flashState == 1) {
        hold("flash", kFlashFrame);
        _flashState = 2;
    } else {
        setCorrectFrame();
        _flashState = 1;
    }
}

void BallMix::danger() {
    _flashState = 1;
    _flashTimer = 0.0f;
}

void BallMix::Contact(cTumboBall* other) {
    if (!other) return;
    const int type = other->getBallType();
    _type = type == kBallBonus ? frw::math::random::Range(kBallBlack, kBallYellow) : type;
    setCorrectFrame();
}

void BallMix::setBallType(BallTypes type) {
    _type = type;
    setCorrectFrame();
}

void BallMix::setCorrectFrame() {
    // Guards the table: purple (3) gives frame 8, while kBallMix (8) lies past the eight entries
    // and gives frame 0.
    const bool known = _type >= 0 && _type < static_cast<int>(std::size(kColourFrames));
    hold("idle", known ? kColourFrames[_type] : 0);
}

void BallMix::hold(const char* name, int frame) {
    frw::res::animation* a = getAnimation(name);
    if (!a) return;
    playAnimation(name);
    // The long delay keeps the animation from moving on, so the frame set next stays.
    a->forceSpeed(kHeld);
    setCurrentFrame(frame);
    frw::res::sprite::update(0.0f);
}
