/*
 * Owns named scrolling bands and drives them in place of the manager's normal update. The bands'
 * sprites are pushed into this manager for drawing, but their own update and onUpdate are not
 * called from here.
 */
#include "frw/res/parallax.h"

#include "frw/res/parallaxnode.h"
#include "frw/res/sprite.h"

namespace frw {
namespace res {

parallax::parallax(const char* name) : manager(name, 0, 0, 0, 0), _paused(false) {}

parallax::~parallax() {
    // Runs before the base destructor, so the bands' sprites can still leave a whole manager.
    for (auto& entry : _nodes) delete entry.second;
}

parallaxnode* parallax::insert(const char* name, const char* frameName, engine::Point, int z, float speedX,
                               float speedY) {
    const std::string key = name ? name : "";
    // A second band under a taken name would scroll nowhere and never be freed.
    auto existing = _nodes.find(key);
    if (existing != _nodes.end()) return existing->second;
    auto* node = new parallaxnode(this, frameName, z, speedX, speedY);
    // The band only creates its sprites; they are drawn once pushed here. Either may be null when
    // the frame is not cached.
    if (node->_front) node->_front->push(this);
    if (node->_back) node->_back->push(this);
    _nodes.emplace(key, node);
    return node;
}

void parallax::update(float dt) {
    if (_paused) return;
    for (auto& entry : _nodes) entry.second->update(dt);
}

void parallax::speed(float sx, float sy) {
    for (auto& entry : _nodes) {
        // A changed sign also moves the back copy to the other side of the front one at the next
        // update.
        entry.second->_speedX = sx;
        entry.second->_speedY = sy;
    }
}

void parallax::alpha(float a) {
    // Expects a from 0 to 1: 0.5 gives 127.5, cut to 127.
    const auto opacity = static_cast<uint8_t>(static_cast<int>(a * 255.0f));
    for (auto& entry : _nodes) {
        for (sprite* s : {entry.second->_front, entry.second->_back}) {
            if (s) s->setOpacity(opacity);
        }
    }
}

void parallax::pause() { _paused = true; }

void parallax::resume() { _paused = false; }

}  // namespace res
}  // namespace frw
