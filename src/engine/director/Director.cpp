/*
 * Drives the frame: mainLoop() advances the scheduler, which in turn advances the actions, then
 * swaps in a waiting scene, draws, and drains the autorelease pool. Scene changes asked for
 * through replaceScene() only wait in _nextScene, so a scene is not torn down while its own
 * callbacks run. The director holds one reference to the running scene and one to the waiting
 * scene. An end() during a frame likewise defers the scene's exit until drawing is over.
 */
#include "engine/director/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/NotificationCenter.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/sched/Scheduler.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/transition/TransitionScene.h"

namespace engine {

namespace {

const char* const kActionsKey = "actions";
const Size kDefaultWinSize{640.0f, 960.0f};

}  // namespace

Director* Director::getInstance() {
    static Director* const instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _touchDispatcher(new TouchDispatcher()),
      _notificationCenter(new NotificationCenter()) {
    scheduleActionManager();
}

void Director::scheduleActionManager() {
    // The actions advance as an ordinary scheduled callback, so pausing the scheduler in
    // mainLoop() stops them too.
    ActionManager* actions = _actionManager;
    _scheduler->schedule(
        actions, kActionsKey, [actions](float dt) { actions->update(dt); }, 0.0f, false);
}

void Director::reset() {
    Director* d = getInstance();
    d->_inMainLoop = false;
    // The scenes leave first, while the services that their exit callbacks may use are still in
    // place.
    d->exitScenes();
    d->_scheduler->unscheduleAll();
    // unscheduleAll() also dropped the callback that drives the actions, so it has to be
    // registered again.
    d->scheduleActionManager();
    d->_actionManager->removeAllActions();
    d->_touchDispatcher->removeAllDelegates();
    d->_touchDispatcher->setDispatchEvents(true);
    d->_notificationCenter->clear();
    // Objects released by the drain may hand others to the pool.
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    while (pool->size() > 0) pool->drain();
    d->_winSize = kDefaultWinSize;
    d->_contentScaleFactor = 1.0f;
    d->_animationInterval = 1.0 / 60.0;
    d->_depthTest = false;
    d->_paused = false;
    d->_ended = false;
    d->_frameCount = 0;
    d->_renderer = nullptr;
    d->_clearColor = Color4B(0, 0, 0, 255);
}

void Director::setWindowSize(int width, int height) {
    _winSize = Size(static_cast<float>(width), static_cast<float>(height));
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0.0f) _contentScaleFactor = factor;
}

// With a window 960 high, y = 100 becomes 860; the same formula converts back.
Point Director::convertToGL(const Point& uiPoint) const { return {uiPoint.x, _winSize.height - uiPoint.y}; }

Point Director::convertToUI(const Point& glPoint) const { return {glPoint.x, _winSize.height - glPoint.y}; }

void Director::runWithScene(Scene* scene) {
    if (!scene || _runningScene || _nextScene) return;
    scene->retain();
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == _nextScene) return;
    scene->retain();
    // The scene that was waiting never entered, so it only loses its reference and gets no exit
    // calls.
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
}

void Director::pause() { _paused = true; }

void Director::resume() { _paused = false; }

void Director::end() {
    _ended = true;
    if (!_inMainLoop) exitScenes();
}

void Director::mainLoop(float dt) {
    if (!_ended) {
        _inMainLoop = true;
        if (!_paused) _scheduler->update(dt);
        if (_nextScene) swapScenes();
        drawScene();
        _inMainLoop = false;
        if (_ended) exitScenes();
        ++_frameCount;
    }
    AutoreleasePool::getInstance()->drain();
}

void Director::swapScenes() {
    Scene* incoming = _nextScene;
    // Cleared before any scene callback runs, so a replaceScene() made from onEnter or onExit
    // stays waiting for the next frame.
    _nextScene = nullptr;
    Scene* outgoing = _runningScene;
    const auto* transition = dynamic_cast<const TransitionScene*>(incoming);
    // A transition still shows the outgoing scene, so that scene must not get its exit calls here.
    const bool takenOver = transition && outgoing && transition->getOutScene() == outgoing;
    if (outgoing && !takenOver) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    _runningScene = incoming;
    // May destroy the outgoing scene, so it comes after the exit calls and after _runningScene
    // points elsewhere.
    if (outgoing) outgoing->release();
    if (!incoming->isRunning()) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::drawScene() {
    if (!_renderer) return;
    _renderer->beginFrame(_clearColor);
    if (_runningScene) _runningScene->visit(_renderer, AffineTransform::identity(), 1.0f);
    _renderer->endFrame();
}

void Director::exitScenes() {
    if (_nextScene) {
        Scene* pending = _nextScene;
        // The member is cleared before the release, so it doesn't point at a scene being
        // destroyed.
        _nextScene = nullptr;
        pending->release();
    }
    if (_runningScene) {
        Scene* running = _runningScene;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        _runningScene = nullptr;
        running->release();
    }
}

}  // namespace engine
