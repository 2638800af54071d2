/*
 * Keeps overlays as engine children of one layer and passes the frame on to them. Pushing records
 * this manager in the overlay and adds its node at its priority; popping undoes both. Batches take
 * a second path, because the batch record is not a node: its inner batch node becomes the child,
 * while the record goes into _batches to be updated. Updates may push, pop or destroy overlays, so
 * update walks copies and checks that each entry is still held.
 */
#include "frw/res/manager.h"

#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "frw/core/scene.h"
#include "frw/res/managerBatch.h"
#include "frw/res/sprite.h"

#include <algorithm>
#include <vector>

namespace frw {
namespace res {

namespace {

// The engine node that a sprite, quad or font overlay is; null for other kinds.
engine::Node* nodeOf(overlaybase* o) {
    // A batch gives null here, so push and pop handle it in their own branch. The cast is dynamic
    // because overlaybase and the engine node are unrelated bases of the same object.
    switch (o->_kind) {
        case overlaybase::kKindSprite:
        case overlaybase::kKindQuad:
        case overlaybase::kKindFont:
            return dynamic_cast<engine::Node*>(o);
        default:
            return nullptr;
    }
}

}  // namespace

manager::manager(const char* name, unsigned char, unsigned char, unsigned char, unsigned char)
    : overlay<layer>(name), _scene(nullptr) {
    init();
}

manager::~manager() {
    // Whatever outlives the manager must not point back at it.
    for (managerBatch* batch : _batches) batch->_manager = nullptr;
    // A batch's child node is no overlaybase and fails this cast, which is why the batch records
    // needed the loop above.
    for (engine::Node* child : getChildren()) {
        if (auto* o = dynamic_cast<overlaybase*>(child)) {
            if (o->_manager == this) o->_manager = nullptr;
        }
    }
}

void manager::update(float dt) {
    if (getChildrenCount() > 0) {
        // A child's update may pop or re-insert children; walk a held copy of the order.
        std::vector<engine::Node*> children = getChildren();
        // The references keep a child alive if an earlier child's update pops it.
        for (engine::Node* child : children) child->retain();
        for (engine::Node* child : children) {
            // Skips children that an earlier update in this same pass has removed.
            if (child->getParent() != this) continue;
            auto* o = dynamic_cast<overlaybase*>(child);
            if (o && nodeOf(o)) child->update(dt);
        }
        for (engine::Node* child : children) child->release();
    }
    const std::list<managerBatch*> batches = _batches;
    for (managerBatch* batch : batches) {
        // Batch records have no reference count and may have been deleted by an earlier update, so
        // the pointer is looked up in the live list before it is used.
        if (std::find(_batches.begin(), _batches.end(), batch) != _batches.end()) batch->update(dt);
    }
    onUpdate(dt);
}

void manager::pop() {
    if (!_scene) return;
    _scene->pop(this);
    _scene = nullptr;
}

// The overlay should already have left any earlier manager, since _manager is overwritten without
// telling the old one.
void manager::push(overlaybase* o) {
    if (!o) return;
    o->_manager = this;
    if (engine::Node* node = nodeOf(o)) {
        addChild(node, o->_priority);
    } else if (o->_kind == kKindBatch) {
        auto* batch = static_cast<managerBatch*>(o);
        _batches.push_back(batch);
        addChild(batch->_batch, o->_priority);
    }
    // Sorting now keeps the child list in drawing order, which update follows.
    sortAllChildren();
}

void manager::pop(overlaybase* o) {
    if (!o || o->_manager != this) return;
    // Cleared before the node is removed, because removal may drop the last reference and destroy
    // the overlay.
    o->_manager = nullptr;
    if (engine::Node* node = nodeOf(o)) {
        removeChild(node, true);
    } else if (o->_kind == kKindBatch) {
        auto* batch = static_cast<managerBatch*>(o);
        auto it = std::find(_batches.begin(), _batches.end(), batch);
        if (it != _batches.end()) _batches.erase(it);
        removeChild(batch->_batch, true);
    }
    sortAllChildren();
}

void manager::onUpdate(float) {}

void manager::addSpriteDataSheet(const char* file) {
    if (file) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
}

engine::SpriteFrame* manager::getSpriteFrame(const char* name) {
    return name ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) : nullptr;
}

// An unknown name passes a null frame on to sprite::create, which then yields no sprite.
sprite* manager::createSpriteFromDataSheet(const char* name) { return sprite::create(name, getSpriteFrame(name)); }

void manager::removeSpritesFromDataSheet(const char* name) {
    if (name) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
}

}  // namespace res
}  // namespace frw
