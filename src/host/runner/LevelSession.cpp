/*
 * Plays one level through the headless runner and reports how it ended. Each turn of run() reads
 * the board, lets the player object answer with touches, runs a frame and has observe() copy the
 * scene's state into the result. The first final state seen sets _decided, which freezes the
 * observed values while the tail frames run on. Shots and time used are kept in the session rather
 * than in the result.
 */
#include "host/runner/LevelSession.h"

#include "engine/director/Director.h"
#include "frw/core/director.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/autoplay/BoardView.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/cTumboPlayer.h"
#include "game/world/cTumboPlayerController.h"

namespace host {

namespace {

// Null while another scene is current or the scene is of another type; callers then skip their
// work for that frame.
SceneGame* gameScene() {
    frw::core::director* director = frw::core::director::getInstance();
    if (!director || director->_sceneName != "SceneGame") return nullptr;
    return dynamic_cast<SceneGame*>(director->_scene);
}

}  // namespace

const char* outcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Cleared:
            return "cleared";
        case LevelOutcome::TimeOver:
            return "time";
        case LevelOutcome::Hole:
            return "hole";
        case LevelOutcome::Unfinished:
            break;
    }
    return "unfinished";
}

// Does nothing without game data or a director.
void enterLevel(int area, int level) {
    GameData* data = MyDirector::getGameData();
    frw::core::director* director = frw::core::director::getInstance();
    if (!data || !director) return;
    data->_currentArea = area;
    data->_currentLevel = level;
    director->setNextScene("SceneGame", frw::core::director::kTransitionNone, 0.0f);
}

LevelSession::LevelSession(HeadlessRunner& runner, int windowWidth, int windowHeight, int area, int level)
    : _runner(runner), _mapping(windowWidth, windowHeight), _area(area), _level(level) {}

// Compares with the previous observation, so it has to see every frame. One ball launched for 40
// frames counts as one shot; a different ball found launched on the next frame counts as another,
// though the phase never changed in between.
void LevelSession::countLaunch(const cTumboPlayerController& controller) {
    const bool launched = controller._phase == cTumboPlayerController::kLaunched;
    // A ball stays launched until the next touch; a new ball launched is a new shot.
    if (launched && (!_launched || controller._ball != _launchedBall)) ++_shots;
    _launched = launched;
    if (launched) _launchedBall = controller._ball;
}

// Points and shots are taken before the state is examined, so the deciding frame still contributes
// to them. Time adds up only in the playing state.
void LevelSession::observe(float dt, LevelResult& result) {
    SceneGame* scene = gameScene();
    if (!scene || _decided) return;
    if (scene->_level) result.timeAllowed = static_cast<float>(scene->_level->_time);
    if (scene->_player) {
        result.points = scene->_player->getPoints();
        countLaunch(*scene->_player->_controller);
    }
    switch (scene->_state) {
        case SceneGame::kStatePlaying:
            _timeUsed += dt;
            break;
        case SceneGame::kStateCompleted:
            result.outcome = LevelOutcome::Cleared;
            result.stars = scene->_gui ? scene->_gui->getStars() : 0;
            _decided = true;
            break;
        case SceneGame::kStateTimeOver:
            result.outcome = LevelOutcome::TimeOver;
            _decided = true;
            break;
        case SceneGame::kStateGameOver:
            result.outcome = LevelOutcome::Hole;
            _decided = true;
            break;
        default:
            break;
    }
}

LevelResult LevelSession::run(const LevelPlan& plan, const std::function<void(unsigned long)>& afterFrame) {
    LevelResult result;
    // run() does not reset _timeUsed or _shots, so a further run on the same session adds to them.
    result.timeUsed = _timeUsed;
    _decided = false;
    result.area = _area;
    result.level = _level;
    engine::Director* director = engine::Director::getInstance();
    FrameLoop& loop = _runner.getLoop();
    const float dt = loop.getDefaultFrameTime();
    const bool drewEveryFrame = _runner.drawsEveryFrame();
    _runner.setDrawsEveryFrame(false);
    unsigned long done = 0;
    unsigned long tail = plan.tailFrames;
    while (done < plan.maxFrames && !director->isEnded()) {
        if (_player) {
            if (SceneGame* scene = gameScene()) {
                // The touches answer the board as the previous frame left it and are delivered
                // before runFrame(), so they belong to the frame about to run.
                for (const autoplay::Touch& touch : _player->frame(autoplay::readBoard(*scene), dt)) {
                    const engine::Point at = _mapping.toWindow({touch.at.x, touch.at.y});
                    if (touch.phase == autoplay::Touch::Phase::Down) loop.touchDown(0, at);
                    if (touch.phase == autoplay::Touch::Phase::Move) loop.touchMove(0, at);
                    if (touch.phase == autoplay::Touch::Phase::Up) loop.touchUp(0, at);
                }
            }
        }
        loop.runFrame();
        ++done;
        // Tells the deciding frame from those after it, which alone use up the tail.
        const bool decidedBefore = _decided;
        observe(dt, result);
        result.timeUsed = _timeUsed;
        if (afterFrame) afterFrame(done);
        // With a tail of 3, three more frames run after the deciding one. A tail of 0 stops at the
        // deciding frame by the next test, so the count is never taken below zero.
        if (decidedBefore && --tail == 0) break;
        if (!decidedBefore && _decided && tail == 0) break;
    }
    _runner.setDrawsEveryFrame(drewEveryFrame);
    result.shots = _shots;
    result.frames = done;
    return result;
}

}  // namespace host
