// The pause flow: the pause screen over a level in play, its buttons' answers
// and the back key.
#include "game/scenes/SceneGame.h"

#include "frw/callback/manager.h"
#include "frw/res/gui/menu.h"
#include "frw/res/quad.h"
#include "game/scenes/GameButtonPause.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/PauseButtons.h"
#include "game/scenes/ScenePause.h"

void SceneGame::pauseLevel() {
    if (_state != kStatePlaying) return;
    _gui->_pauseButton->disable();
    _gui->pause();
    _state = kStatePaused;
    _pauseScreen->show();
    _pauseMenu->visible(true);
    _pauseShade->visible(true);
    pause = true;
}

void SceneGame::answerPauseButton(unsigned id) {
    // The buttons stay touchable while they fade out after a resume; only the
    // paused game answers them, or a late tap would ask to leave over the
    // running game or restart it from an invisible button.
    if (_state != kStatePaused) return;
    switch (id) {
        case kPauseMessageExit:
            _pauseScreen->exit();
            break;
        case kPauseMessageBack:
            _pauseScreen->back();
            break;
        case kPauseMessageResume:
            _pauseScreen->hide();
            _gui->resume();
            _state = kStateResuming;
            break;
        case kPauseMessageConfirm:
            _state = kStateToLevels;
            break;
        case kPauseMessageRestart:
            _state = kStateRestart;
            break;
        default:
            break;
    }
}

bool SceneGame::back() {
    switch (_state) {
        case kStatePlaying:
            pauseLevel();
            return true;
        case kStatePaused:
            answerPauseButton(_pauseScreen->isAsking() ? kPauseMessageBack : kPauseMessageResume);
            return true;
        default:
            return false;
    }
}

void SceneGame::onCallback(frw::callback::manager* source) {
    if (source != frw::callback::manager::PauseOn() && source != frw::callback::manager::iADShowed()) return;
    pauseLevel();
    // No frame runs while the application is away: the pause shows at once.
    if (_state != kStatePaused || source != frw::callback::manager::PauseOn()) return;
    _pauseScreen->showAtOnce();
    _pauseShade->setOpacity(shadeOpacity(1.0f));
}
