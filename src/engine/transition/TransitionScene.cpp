/*
 * Stands in as the running scene while holding a reference to both the scene being left and the
 * one coming in. Entering it stops touch dispatch and starts the incoming scene; finish() resets
 * both and hands over to the director. The exit that follows reads _finished to tell a completed
 * change from an interrupted one, and cleanup() then goes by which scenes are still running.
 */
#include "engine/transition/TransitionScene.h"

#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {

void restore(Scene* scene) {
    scene->setVisible(true);
    scene->setPosition(Point(0.0f, 0.0f));
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    scene->setOpacity(255);
}

}  // namespace

TransitionScene::~TransitionScene() {
    // Either pointer is null when init failed before taking the scenes.
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    TransitionScene* transition = new TransitionScene();
    if (!transition->initWithDuration(duration, incoming)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    Director* director = Director::getInstance();
    // All checks run before the first retain, so a failed init leaves no scene to release. A set
    // _inScene means a second init, which would overwrite retained pointers.
    if (!incoming || incoming == director->getRunningScene() || _inScene || !Scene::init()) return false;
    _duration = duration;
    incoming->retain();
    _inScene = incoming;
    _outScene = director->getRunningScene();
    if (_outScene) {
        _outScene->retain();
    } else {
        // The reference that comes with new is the one the destructor releases, so this branch
        // needs no retain.
        _outScene = new Scene();
        _outScene->init();
    }
    // Runs once both scenes are set, so an override can look at them.
    sceneOrder();
    return true;
}

void TransitionScene::sceneOrder() { _isInSceneOnTop = true; }

void TransitionScene::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    Scene* first = _isInSceneOnTop ? _outScene : _inScene;
    Scene* second = _isInSceneOnTop ? _inScene : _outScene;
    first->visit(renderer, nodeToWorld, parentAlpha);
    second->visit(renderer, nodeToWorld, parentAlpha);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    // A blank outgoing scene (nothing ran before) never entered.
    if (_outScene->isRunning()) _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (_outScene->isRunning()) _outScene->onExit();
    if (_finished) {
        // It entered in onEnter() already and keeps running, so it gets just this notice.
        _inScene->onEnterTransitionDidFinish();
    } else if (_inScene->isRunning()) {
        // Cut short (replaced by another scene, or the director ended): the
        // incoming scene will not run either.
        _inScene->onExitTransitionDidStart();
        _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // Only scenes that have left: a finished transition's incoming scene runs on.
    if (!_outScene->isRunning()) _outScene->cleanup();
    // After an interrupted change onExit() has stopped the incoming scene too, so it is cleaned up
    // here as well.
    if (!_inScene->isRunning()) _inScene->cleanup();
}

void TransitionScene::finish() {
    if (_finished) return;
    // Set before the director is called, because onExit() chooses its branch by this flag.
    _finished = true;
    restore(_inScene);
    restore(_outScene);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::hideOutShowIn() {
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

}  // namespace engine
