/*
 * Shows two words in turn through a chain of states. Both words share _fade, _scale and _hold, so
 * one must be finished before the next is started: wordIn() leaves the hold and the fade-out
 * prepared for wordOut(), and update() then loads the paths for the second word. The times add up
 * to 0.5 + 1 + 0.5 s for the first word and 1 + 0.5 + 0.5 s for the second.
 */
#include "game/scenes/GameGuiPopupReady.h"

#include "frw/res/font.h"
#include "frw/res/overlaybase.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"

namespace {

constexpr unsigned kFirstText = 9000;
constexpr unsigned kSecondText = 9001;
constexpr int kPriority = static_cast<int>(frw::res::overlaybase::kPriorityHigh) + 100;
constexpr float kFirstHold = 1.0f;
constexpr float kSecondHold = 0.5f;

}  // namespace

GameGuiPopupReady::GameGuiPopupReady(frw::res::manager* guiLayer)
    : GameGuiPopup(guiLayer), _label2(createLabel(kSecondText, kPriority)), _hold(0.0f) {
    _label = createLabel(kFirstText, kPriority);
    _state = kStateFirstIn;
}

// Only the second label is released here; the base destructor, which runs afterwards, takes the
// first.
GameGuiPopupReady::~GameGuiPopupReady() { releaseLabel(_label2); }

void GameGuiPopupReady::show() {
    _state = kStateFirstIn;
    if (_label) _label->push(_layer);
    if (_label2) _label2->push(_layer);
    _fade = startedPath(1.0f, {0.0f, 1.0f}, false);
    _scale = startedPath(2.0f, {0.7f, 0.72f}, false);
    frw::snd::manager::getInstance()->play(kSoundReadyGo);
}

void GameGuiPopupReady::update(float dt) {
    switch (_state) {
        case kStateFirstIn:
            // The first word grows only a little and need not wait for its scale.
            if (wordIn(_label, dt, false, kFirstHold)) _state = kStateFirstOut;
            break;
        case kStateFirstOut:
            if (wordOut(_label, dt)) {
                // _fade has just ended at 0 as the first word's fade-out, so both paths are
                // replaced before the second word uses them.
                _fade = startedPath(1.0f, {0.0f, 1.0f}, false);
                _scale = startedPath(2.0f, {0.7f, 0.9f}, false);
                _state = kStateSecondIn;
            }
            break;
        case kStateSecondIn:
            // Waiting for the scale makes this entrance last 1 s, although the fade itself is over
            // after 0.5 s.
            if (wordIn(_label2, dt, true, kSecondHold)) _state = kStateSecondOut;
            break;
        case kStateSecondOut:
            if (wordOut(_label2, dt)) {
                fade(_label2, 0.0f);
                _state = kStateDone;
            }
            break;
        default:
            break;
    }
}

bool GameGuiPopupReady::wordIn(frw::res::font* label, float dt, bool withScale, float hold) {
    fade(label, _fade.update(dt));
    scale(label, _scale.update(dt));
    if (!finished(_fade) || (withScale && !finished(_scale))) return false;
    fade(label, 1.0f);
    _hold = hold;
    // Started now but not stepped until the hold is over, so the fade-out begins from full
    // opacity.
    _fade = startedPath(1.0f, {1.0f, 0.0f}, false);
    return true;
}

bool GameGuiPopupReady::wordOut(frw::res::font* label, float dt) {
    _hold -= dt;
    // Once below zero the hold only sinks further, so every later call goes straight on to the
    // fade.
    if (_hold >= 0.0f) return false;
    fade(label, _fade.update(dt));
    return finished(_fade);
}

bool GameGuiPopupReady::isDone() { return _state == kStateDone; }
