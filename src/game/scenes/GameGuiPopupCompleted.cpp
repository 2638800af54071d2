/*
 * Fades a message in, holds it and then reports that the scene may go on. show() starts both paths
 * and update() moves through at most one state per call, while the pulse runs on in every state.
 * The time-over and unreadable-level kinds differ only in text, priority and the missing sound.
 */
#include "game/scenes/GameGuiPopupCompleted.h"

#include "frw/res/font.h"
#include "frw/res/overlaybase.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"

namespace {
constexpr unsigned kCompletedText = 9002;
constexpr unsigned kTimeOverText = 9003;
constexpr unsigned kUnreadableText = 9004;
constexpr int kCompletedPriority = static_cast<int>(frw::res::overlaybase::kPriorityHigh) + 100;
constexpr int kTimeOverPriority = static_cast<int>(frw::res::overlaybase::kPriorityHigh) + 200;
constexpr int kUnreadablePriority = static_cast<int>(frw::res::overlaybase::kPriorityHigh) + 300;
constexpr float kHold = 3.0f;
}  // namespace

GameGuiPopupCompleted::GameGuiPopupCompleted(frw::res::manager* guiLayer)
    : GameGuiPopupCompleted(guiLayer, kCompletedText, kCompletedPriority, true) {}

// The label is made in the body because _label belongs to the base class; _state stays 0, so
// update() cannot fade or finish before show().
GameGuiPopupCompleted::GameGuiPopupCompleted(frw::res::manager* guiLayer, unsigned textId, int priority, bool sound)
    : GameGuiPopup(guiLayer), _hold(1.0f), _sound(sound) {
    _label = createLabel(textId, priority);
}

void GameGuiPopupCompleted::show() {
    _state = kStateFadeIn;
    if (_label) _label->push(_layer);
    _fade = startedPath(1.0f, {0.0f, 1.0f}, false);
    _pulse = startedPath(2.0f, {0.7f, 0.9f, 0.7f}, true);
}

void GameGuiPopupCompleted::update(float dt) {
    scale(_label, _pulse.update(dt));
    switch (_state) {
        case kStateFadeIn:
            fade(_label, _fade.update(dt));
            if (finished(_fade)) {
                // Pins the label to full opacity, as the fade is not stepped again after this.
                fade(_label, 1.0f);
                _state = kStateShown;
                if (_sound) frw::snd::manager::getInstance()->play(kSoundCompleted);
            }
            break;
        case kStateShown:
            // The hold is set one call after the fade ends, so the frame that ended the fade is
            // not counted in the 3 s.
            _hold = kHold;
            _state = kStateHold;
            break;
        case kStateHold:
            _hold -= dt;
            // Needs a value below zero: with steps of 0.5 s, six bring the hold to exactly 0 and
            // the seventh ends it.
            if (_hold < 0.0f) _state = kStateDone;
            break;
        default:
            break;
    }
}

bool GameGuiPopupCompleted::isDone() { return _state == kStateDone; }

GameGuiPopupTimeOver::GameGuiPopupTimeOver(frw::res::manager* guiLayer)
    : GameGuiPopupCompleted(guiLayer, kTimeOverText, kTimeOverPriority, false) {}

GameGuiPopupLevelUnreadable::GameGuiPopupLevelUnreadable(frw::res::manager* layer)
    : GameGuiPopupCompleted(layer, kUnreadableText, kUnreadablePriority, false) {}
