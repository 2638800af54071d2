/*
 * Connects GUI items to an engine menu: push makes an item a child and records this menu in it,
 * pop undoes both, and update drives the items. Membership is thus kept twice, in the engine's
 * child list and in the item's _menu, and take and give change the two together.
 */
#include "frw/res/gui/menu.h"

#include "engine/sprite/SpriteFrameCache.h"
#include "frw/res/detail/screenMapping.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/image.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/quad.h"

#include <vector>

namespace frw {
namespace res {
namespace gui {

menu::menu(const char*) : _scene(nullptr) {
    init();
    setAnchorPoint(engine::Point(0.0f, 0.0f));
    setPosition(engine::Point(0.0f, 0.0f));
}

menu::~menu() {
    // An item can outlive the menu through a reference held elsewhere, and its own pop() would
    // then call through a dangling _menu.
    for (engine::Node* child : getChildren()) {
        if (auto* i = dynamic_cast<item*>(child)) {
            if (i->_menu == this) i->_menu = nullptr;
        }
    }
}

void menu::take(engine::Node* node, item* record, int z) {
    addChild(node, z);
    // An item that another parent holds stays there.
    if (node->getParent() == this) record->_menu = this;
}

void menu::give(engine::Node* node, item* record) {
    // Popping an item that sits in another menu fails both tests, so that membership stays intact.
    if (node->getParent() == this) removeChild(node, false);
    if (record->_menu == this) record->_menu = nullptr;
}

void menu::push(button* b) {
    if (b) take(b, b, b->_priority);
}

void menu::pop(button* b) {
    // An image's own pop() arrives here too, since button::pop passes a button pointer; the result
    // is the same because the overloads share give.
    if (b) give(b, b);
}

void menu::push(image* i) {
    if (i) take(i, i, i->_priority);
}

void menu::pop(image* i) {
    if (i) give(i, i);
}

void menu::push(quad* q) {
    if (q) take(q, q, q->priority());
}

void menu::pop(quad* q) {
    if (q) give(q, q);
}

void menu::push(label* l) {
    if (l) take(l, l, l->_priority);
}

void menu::pop(label* l) {
    if (l) give(l, l);
}

image* menu::createImageFromDataSheet(const char* name) { return image::create(name, getSpriteFrame(name)); }

void menu::manager(core::scene* s, int) { _scene = s; }

void menu::update(float dt) {
    // An item's update may take items out of the menu; walk a held copy of the order.
    std::vector<engine::Node*> children = getChildren();
    // The copied vector holds bare pointers, so these references keep a node alive if an update
    // removes it.
    for (engine::Node* child : children) child->retain();
    for (engine::Node* child : children) {
        auto* i = dynamic_cast<item*>(child);
        // Skips an item that an earlier update in this pass took out; one pushed during the pass
        // waits for the next call.
        if (!i || child->getParent() != this) continue;
        switch (i->_kind) {
            case item::kKindButton:
            case item::kKindImage:
            case item::kKindQuad:
            case item::kKindLabel:
                child->update(dt);
                break;
            default:
                break;
        }
    }
    for (engine::Node* child : children) child->release();
}

engine::SpriteFrame* menu::getSpriteFrame(const char* name) {
    return name ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) : nullptr;
}

void menu::visible(bool v) { setVisible(v); }

void menu::position(float x, float y) { setPosition(detail::toDevice(engine::Point(x, y))); }

}  // namespace gui
}  // namespace res
}  // namespace frw
