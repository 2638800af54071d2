/*
 * Draws one award star and the flash over it. show(false) starts three paths, for opacity, star
 * scale and flash scale, and update() plays them until the star lands with a sound; isDone() can
 * turn true one update later. show(true) puts the star up at once and bypasses the paths and the
 * phase. hide() makes both sprites invisible and empties the paths for the next award.
 */
#include "game/scenes/ChangeLevelStar.h"

#include "frw/res/manager.h"
#include "frw/res/overlaybase.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"

namespace {

constexpr float kHiddenStarScale = 2.0f;
constexpr float kFlashStartScale = 3.0f;
// Two key values over this time: one 0.5 s segment.
constexpr float kArrivalDuration = 1.0f;

// Clears first because the paths are reused for each award and would otherwise keep their old
// values. All three get the same duration and number of values, so they end together.
void startPath(frw::math::path<float>& path, float from, float to) {
    path.clear();
    path.push(from);
    path.push(to);
    path._duration = kArrivalDuration;
    path.start();
}

uint8_t opacityOf(float alpha) { return static_cast<uint8_t>(static_cast<int>(alpha * 255.0f)); }

}  // namespace

ChangeLevelStar::ChangeLevelStar(frw::res::manager* layer, int index)
    : _shown(false),
      _starScale(kHiddenStarScale),
      _alpha(0.0f),
      _flashRotation(0.0f),
      _phase(kPhaseNone),
      _done(false),
      _star(frw::res::sprite::create("changelevel/changelevel_stars.xml", "changelevel_stars")),
      _flash(frw::res::sprite::create("changelevel/changelevel_fx.xml", "changelevel_fx")) {
    const int high = static_cast<int>(frw::res::overlaybase::kPriorityHigh);
    if (_star) {
        _star->playAnimation(index);
        _star->scale(_starScale);
        _star->setOpacity(0);
        // Stars take 120 to 122 above the base and flashes 125 to 127 for indexes 0 to 2, so every
        // flash is drawn over all three stars.
        _star->priority(high + 120 + index);
        _star->push(layer);
        _star->visible(false);
    }
    if (_flash) {
        _flash->setOpacity(0);
        _flash->scale(kFlashStartScale);
        _flash->rotation(_flashRotation);
        _flash->priority(high + 125 + index);
        _flash->push(layer);
        _flash->visible(false);
    }
}

ChangeLevelStar::~ChangeLevelStar() {
    dropPart(_star);
    dropPart(_flash);
}

void ChangeLevelStar::setPosition(float x, float y) {
    if (_star) _star->position(x, y);
    if (_flash) _flash->position(x, y);
}

void ChangeLevelStar::show(bool immediate) {
    // Leaves _phase and _done alone, so update() doesn't animate this star; ChangeLevel recognises
    // it by isVisible().
    if (immediate) {
        if (!_star) return;
        _star->visible(true);
        _star->setOpacity(255);
        _star->scale(1.0f);
        return;
    }
    _shown = true;
    // Cleared so that an earlier award can't make the new one look finished.
    _done = false;
    _phase = kPhaseArriving;
    if (_star) {
        _star->visible(true);
        _star->setOpacity(0);
    }
    startPath(_alphaPath, 0.0f, 1.0f);
    startPath(_flashScalePath, kFlashStartScale, 0.0f);
    startPath(_starScalePath, kFlashStartScale, 1.0f);
}

void ChangeLevelStar::hide() {
    _shown = false;
    _starScale = kHiddenStarScale;
    _alpha = 0.0f;
    _flashRotation = 0.0f;
    _alphaPath.clear();
    _flashScalePath.clear();
    _starScalePath.clear();
    if (_star) {
        _star->visible(false);
        _star->setOpacity(0);
        _star->scale(_starScale);
    }
    if (_flash) {
        _flash->visible(false);
        _flash->setOpacity(255);
        _flash->scale(0.0f);
        _flash->rotation(_flashRotation);
    }
}

void ChangeLevelStar::update(float dt) {
    // Done is set one call after landing, so the landed star gets a frame of its own before the
    // next one can start.
    if (_phase == kPhaseArrived) {
        _done = true;
        return;
    }
    if (_phase != kPhaseArriving) return;
    const float flashScale = _flashScalePath.update(dt);
    _alpha = _alphaPath.update(dt);
    _starScale = _starScalePath.update(dt);
    // The paths advance even if a sprite is missing, so the arrival still ends and the curtain's
    // sequence goes on.
    for (frw::res::sprite* s : {_star, _flash}) {
        if (!s) continue;
        s->setOpacity(opacityOf(_alpha));
        s->visible(true);
    }
    if (_star) _star->scale(_starScale);
    if (_flash) _flash->scale(flashScale);
    // One path stands for all three, as they run for the same time.
    if (_flashScalePath._state != frw::math::path<float>::kPathFinished) return;
    _phase = kPhaseArrived;
    frw::snd::manager::getInstance()->play(kSoundStarPlaced);
    if (_star) {
        _star->setOpacity(255);
        _star->scale(1.0f);
    }
}

// A star without its sprite counts as not visible.
bool ChangeLevelStar::isVisible() { return _star && _star->isVisible(); }
