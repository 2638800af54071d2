/*
 * Creates root nodes in two stages: base initialisation first, then the window's size and a
 * central pivot.
 */
#include "engine/node/Scene.h"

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
    coverWindow();
    return true;
}

}  // namespace engine
