/*
 * Keeps a group of sprites on one shared texture, which the batch retains. Sprites take that
 * texture as they are added, and a later setTexture passes the new one on to the children. Both
 * add methods test for Sprite, which the cast in setTexture relies on.
 */
#include "engine/sprite/SpriteBatchNode.h"

#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace engine {

SpriteBatchNode::SpriteBatchNode() = default;

SpriteBatchNode::~SpriteBatchNode() {
    if (_texture) _texture->release();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithFile(file, capacity)) {
        batch->release();
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        batch->release();
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

// The children live in the node's own list, which grows as needed: the
// capacity asks for nothing up front.
bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned) {
    // The texture is tested first, so a failed load leaves the node uninitialised and makes the
    // factories return null.
    if (!texture || !Node::init()) return false;
    setTexture(texture);
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // Retaining before releasing keeps the new texture alive if the old one held its last
    // reference.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    // Children added with addChildKeepingTexture are switched too.
    for (Node* child : getChildren()) static_cast<Sprite*>(child)->setTexture(texture);
}

// A null child fails the cast and is ignored like a node of another type. The sprite keeps its
// rectangle, which now applies to the batch's texture.
void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) return;
    sprite->setTexture(_texture);
    Node::addChild(sprite, z, tag);
}

void SpriteBatchNode::addChildKeepingTexture(Node* child, int z, int tag) {
    if (dynamic_cast<Sprite*>(child)) Node::addChild(child, z, tag);
}

}  // namespace engine
