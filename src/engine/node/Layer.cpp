/*
 * Creates window-covering group nodes in two stages, handing back null when the base
 * initialisation fails.
 */
#include "engine/node/Layer.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    coverWindow();
    return true;
}

}  // namespace engine
