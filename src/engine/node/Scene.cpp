#include "engine/node/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
    return true;
}

}  // namespace engine
