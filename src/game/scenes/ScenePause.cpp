/*
 * Runs the pause buttons' fade and swaps them with the yes / no question. Calls such as show() and
 * hide() set only the state and the starting progress; update() must then run each frame to move
 * the progress and copy it to the buttons' alpha. The question has no fade and switches by
 * visibility alone.
 */
#include "game/scenes/ScenePause.h"

#include "frw/res/gui/menu.h"
#include "frw/res/overlaybase.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/PauseButtons.h"

#include <initializer_list>

namespace {

// Progress per second: a fade takes 0.2 s.
constexpr float kFadeRate = 5.0f;
constexpr float kPausedVolume = 0.5f;
constexpr int kPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 127;

void musicVolume(float v) {
    frw::snd::manager* sound = frw::snd::manager::getInstance();
    for (unsigned id : {kSoundGameMusic1, kSoundGameMusic2, kSoundGameMusic3}) sound->setVolume(id, v);
}

}  // namespace

ScenePause::ScenePause(frw::res::gui::menu* menu)
    : _exit(new ButtonPauseExit()),
      _restart(new ButtonPauseRigioca()),
      _resume(new ButtonPauseIndietro()),
      _confirm(new ButtonPauseV()),
      _cancel(new ButtonPauseX()),
      _state(kStateIdle),
      _progress(0.0f) {
    // With a null menu the buttons still exist, kept by the creator's reference alone.
    for (MessageButton* b : std::initializer_list<MessageButton*>{_exit, _resume, _restart, _confirm, _cancel}) {
        b->priority(kPriority);
        b->visible(false);
        if (menu) menu->push(b);
    }
    mainAlpha(0.0f);
}

ScenePause::~ScenePause() {
    for (MessageButton* b : std::initializer_list<MessageButton*>{_exit, _resume, _restart, _confirm, _cancel}) {
        // Leaves the menu first, while the creator's reference still keeps the button alive.
        b->pop();
        b->release();
    }
}

void ScenePause::show() {
    _state = kStateAppearing;
    mainVisible(true);
    mainAlpha(0.0f);
    _progress = 0.0f;
    musicVolume(kPausedVolume);
}

void ScenePause::showAtOnce() {
    show();
    // Must follow show(), which resets the progress to 0 and starts a fade that needs further
    // frames.
    _progress = 1.0f;
    _state = kStateIdle;
    mainAlpha(1.0f);
}

void ScenePause::hide() {
    // Closes an open question too; the main buttons that exit() hid stay hidden, as the fade-out
    // changes only their alpha.
    questionVisible(false);
    _state = kStateDisappearing;
    _progress = 1.0f;
    musicVolume(1.0f);
}

void ScenePause::exit() {
    mainVisible(false);
    questionVisible(true);
}

void ScenePause::back() {
    mainVisible(true);
    questionVisible(false);
}

// No separate flag exists: questionVisible() switches both buttons together, so one answers for
// the pair.
bool ScenePause::isAsking() { return _confirm->isVisible(); }

void ScenePause::update(float dt) {
    switch (_state) {
        case kStateAppearing:
            _progress += kFadeRate * dt;
            // With dt 0.0625 each step adds 0.3125, so the fourth reaches 1.25 and is cut to 1.
            if (_progress > 1.0f) {
                _progress = 1.0f;
                _state = kStateIdle;
            }
            mainVisible(true);
            mainAlpha(_progress);
            break;
        case kStateDisappearing:
            _progress -= kFadeRate * dt;
            if (_progress < 0.0f) {
                _progress = 0.0f;
                _state = kStateIdle;
                mainVisible(false);
            }
            mainAlpha(_progress);
            break;
        default:
            break;
    }
}

void ScenePause::mainVisible(bool v) {
    _resume->visible(v);
    _exit->visible(v);
    _restart->visible(v);
}

void ScenePause::mainAlpha(float a) {
    _resume->alpha(a);
    _exit->alpha(a);
    _restart->alpha(a);
}

void ScenePause::questionVisible(bool v) {
    _confirm->visible(v);
    _cancel->visible(v);
}
