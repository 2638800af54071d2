/*
 * Steps through a list of pictures with a small state machine that update advances by frame time.
 * For each picture showLogo creates the sprite, startFade loads the opacity curve and fade plays
 * it; once a fade-out ends, dropLogo clears the way for the next one. The last picture takes
 * another branch after its hold and leads to the scene change instead of a fade-out.
 */
#include "game/scenes/SceneLoading.h"

#include "engine/texture/TextureCache.h"
#include "frw/core/director.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"

const char* const SceneLoading::logos_[3] = {"logo/Narwell.jpg", "logo/Quillon.jpg", "logo/Loading.jpg"};

namespace {
constexpr int32_t kLastLogo = 2;
constexpr float kHold = 1.0f;
// Two key values over 1 s: one 0.5 s segment.
constexpr float kFadeDuration = 1.0f;
}  // namespace

SceneLoading::SceneLoading()
    : frw::core::scene("SceneLoading"), _layer(nullptr), _logo(nullptr), _step(kStepFadeIn), _index(0), _timer(0.0f) {}

frw::core::scene* SceneLoading::createit_() { return new SceneLoading(); }

void SceneLoading::initialize() {
    _index = 0;
    _step = kStepFadeIn;
    _timer = 0.0f;
    _layer = new frw::res::manager("sprite manager loading", 255, 155, 0, 0);
    push(_layer);
    showLogo();
    startFade(0.0f, 1.0f);
}

void SceneLoading::update(float dt) {
    switch (_step) {
        case kStepFadeIn:
            if (fade(dt)) {
                _step = kStepHold;
                _timer = kHold;
            }
            break;
        case kStepHold:
            _timer -= dt;
            // The timer is set again here because kStepLastHold counts down the same field: the
            // last picture stays for two holds of 1 s, about 2 s together.
            if (_timer < 0.0f) {
                _timer = kHold;
                if (_index < kLastLogo) {
                    startFade(1.0f, 0.0f);
                    _step = kStepFadeOut;
                } else {
                    _step = kStepLastHold;
                }
            }
            break;
        case kStepFadeOut:
            if (fade(dt)) {
                // The order matters: showLogo reads _index and overwrites _logo, so the index must
                // have moved on and the old sprite must be released first.
                ++_index;
                dropLogo();
                showLogo();
                startFade(0.0f, 1.0f);
                _step = kStepFadeIn;
            }
            break;
        case kStepLastHold:
            // Once the timer is at or below zero this test fails, so the scene change is asked for
            // a single time.
            if (_timer > 0.0f) {
                _timer -= dt;
                // At or below zero: a frame time that lands the timer on 0 exactly must still leave.
                if (_timer <= 0.0f) {
                    if (frw::core::director* director = frw::core::director::getInstance()) {
                        director->setNextScene("SceneMenu", frw::core::director::kTransitionFadeBlack, 1.0f);
                    }
                }
            }
            break;
        default:
            break;
    }
}

void SceneLoading::finalize() {
    dropLogo();
    if (_layer) {
        pop(_layer);
        _layer->release();
        _layer = nullptr;
    }
    engine::TextureCache::getInstance()->removeAllTextures();
}

void SceneLoading::showLogo() {
    _logo = frw::res::sprite::create(logos_[_index]);
    // Transparent until the first fade step, so the picture does not flash up at full strength for
    // a frame.
    _logo->setOpacity(0);
    _logo->push(_layer);
}

void SceneLoading::dropLogo() {
    if (!_logo) return;
    _logo->pop();
    _logo->release();
    _logo = nullptr;
}

void SceneLoading::startFade(float from, float to) {
    _fade.clear();
    _fade.push(from);
    _fade.push(to);
    _fade._duration = kFadeDuration;
    _fade.start();
}

bool SceneLoading::fade(float dt) {
    const float value = _fade.update(dt, nullptr);
    // As an 8-bit value: 1.0 gives 255.
    if (_logo) _logo->setOpacity(static_cast<uint8_t>(static_cast<int>(value * 255.0f)));
    return _fade._state == frw::math::path<float>::kPathFinished;
}
