/*
 * Groups sprites under one engine batch node and stands in for that node in a manager. The manager
 * calls update here, and this class passes it to the sprites, because the manager does not see
 * them as its own children. When the texture failed to load, _batch is null and pushes and updates
 * do nothing.
 */
#include "frw/res/managerBatch.h"

#include "engine/sprite/SpriteBatchNode.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"

#include <vector>

namespace frw {
namespace res {

namespace {
constexpr unsigned kBatchCapacity = 29;
}  // namespace

managerBatch::managerBatch(const char* textureFile) : overlaybase(textureFile), _batch(nullptr) {
    _kind = kKindBatch;
    if (textureFile) _batch = engine::SpriteBatchNode::create(textureFile, kBatchCapacity);
    // This reference keeps the node and its sprites alive while the batch is in no manager.
    if (_batch) _batch->retain();
}

managerBatch::~managerBatch() {
    // Must come first: the manager removes the batch node through _batch, which is released below.
    if (_manager) _manager->pop(this);
    if (!_batch) return;
    for (engine::Node* child : _batch->getChildren()) {
        if (auto* s = dynamic_cast<sprite*>(child)) {
            if (s->_batchManager == this) s->_batchManager = nullptr;
        }
    }
    _batch->release();
}

void managerBatch::push(sprite* s) {
    if (!s || !_batch) return;
    s->_batchManager = this;
    // Children of a batch node are drawn from its single texture, so the sprite has to use the
    // same one.
    s->setTexture(_batch->getTexture());
    _batch->addChild(s, s->getZOrder(), -1);
}

void managerBatch::pop(sprite* s) {
    if (!s) return;
    if (_batch) _batch->removeChild(s, false);
    if (s->_batchManager == this) s->_batchManager = nullptr;
}

void managerBatch::pop() {
    if (_manager) _manager->pop(this);
}

void managerBatch::update(float dt) {
    if (!_batch || _batch->getChildrenCount() == 0) return;
    std::vector<engine::Node*> children = _batch->getChildren();
    for (engine::Node* child : children) child->retain();
    for (engine::Node* child : children) {
        // An earlier sprite's update may have taken this one out of the batch.
        if (child->getParent() != _batch) continue;
        if (auto* s = dynamic_cast<sprite*>(child)) s->update(dt);
    }
    for (engine::Node* child : children) child->release();
}

// Deletes outright instead of counting references, so no pointer to the batch may be used
// afterwards.
void managerBatch::release() { delete this; }

}  // namespace res
}  // namespace frw
