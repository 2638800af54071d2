/*
 * Holds the state and the callback of a menu item; selected() and unselected() only record a flag
 * here, and subclasses add the visible effect.
 */
#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = new MenuItem();
    if (!item->initWithCallback(std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    _callback = std::move(callback);
    _selected = false;
    _enabled = true;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may drop the last reference to the item (a scene change, say).
    retain();
    // A copy is called because the callback may replace _callback through setCallback, which would
    // destroy the function object while it is still running.
    const Callback callback = _callback;
    callback(this);
    release();
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() { return boundingBox(); }

}  // namespace engine
