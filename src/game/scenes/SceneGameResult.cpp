// The result flow: the level's stars saved, the curtain closing over the
// result, its buttons, and the way out to the level selection or the ending.
#include "game/scenes/SceneGame.h"

#include "frw/core/director.h"
#include "frw/file/manager.h"
#include "frw/platform/platform.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/quad.h"
#include "frw/text/format.h"
#include "frw/text/manager.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SocialPost.h"
#include "game/scenes/ChangeLevel.h"
#include "game/scenes/GameGui.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboPlayer.h"

namespace {

constexpr const char* kFinishFile = "finish";
constexpr int kFileBuffer = 16384;
constexpr unsigned kPostText = 7003;

// The "finish" file exists: the ending has been shown.
bool finishSeen() {
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* seen = files->openRecord(kFinishFile);
    if (!seen) return false;
    files->close(seen);
    return true;
}

}  // namespace

void SceneGame::levelEnd() {
    // Once the level is lost or its result is up, a late report of the end
    // must neither show a result for a lost level nor close the curtain twice.
    if (_state >= kStateGameOver) return;
    if (_nextBall) _nextBall->disable();
    _currentBall = nullptr;
    _nextBall = nullptr;
    _player->set(nullptr);
    disableWalls();
    GameData* data = MyDirector::getGameData();
    const int stars = _gui->getStars();
    const int old = data->getStarsCurrentLevel();
    if (old < stars) {
        data->setStarCurrentLevel(stars);
        data->save();
        _changeLevel->show(_player->getPoints(), _area, _levelIndex, -1);
    } else {
        _changeLevel->show(_player->getPoints(), _area, _levelIndex, old);
    }
    _state = kStateResultOpening;
}

void SceneGame::openResult() {
    if (!_changeLevel->isDone()) return;
    pop(_backgroundLayer);
    pop(_spriteLayer);
    pop(_guiLayer);
    pop(_pauseShadeLayer);
    pop(_pauseMenu);
    pop(_guiMenu);
    _resultFade.start();
    _resultMenu->show();
    _state = kStateResult;
}

void SceneGame::fadeInResult(float dt) {
    if (_resultFade._state == frw::math::path<float>::kPathFinished) return;
    const float v = _resultFade.update(dt);
    _resultShade->position(160.0f, 240.0f);
    _resultShade->setOpacity(shadeOpacity(v));
}

void SceneGame::leaveToLevels() {
    stopGameSounds();
    frw::core::director* director = frw::core::director::getInstance();
    director->setNextScene("SelectLevels", frw::core::director::kTransitionSlideInL, 1.0f);
    _state = kStateFinished;

    // The first time every level holds a star, the ending comes first, once.
    if (finishSeen() || !MyDirector::getGameData()->isGameFinish()) return;
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* mark = files->open(kFinishFile, "wb", nullptr, kFileBuffer);
    mark->write_byte(1);
    files->close(mark);
    if (!finishSeen()) return;
    stopGameSounds();
    director->setNextScene("SceneEnd1", frw::core::director::kTransitionFadeBlack, 1.0f);
}

void SceneGame::postResult() {
    GameData* data = MyDirector::getGameData();
    const std::string format = frw::text::manager::getInstance()->get(kPostText, nullptr);
    const std::string device = frw::platform::OS_GetDeviceName();
    postToSocialNetwork(frw::text::checkedFormat(
        format.c_str(), {device, _levelIndex + 1, _area + 1, data->getTotalPoints(), data->getStarsCurrentLevel()}));
}
