#include "engine/node/Layer.h"

#include "engine/director/Director.h"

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
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
    return true;
}

}  // namespace engine
