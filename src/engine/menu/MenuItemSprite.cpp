/*
 * Keeps up to three child pictures in step with a menu item's state. A change of picture or of
 * state ends in one visibility pass, while opacity and colour go to hidden pictures too, so a
 * later switch shows current values. The slots are plain pointers: the pictures live by the
 * references the item holds to its children.
 */
#include "engine/menu/MenuItemSprite.h"

namespace engine {

namespace {

// Picture z-orders: kept under children that users add to the item.
constexpr int kNormalZ = -3;
constexpr int kSelectedZ = -2;
constexpr int kDisabledZ = -1;

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::init() { return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr); }

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The new picture takes on the item's present opacity and colour here, since the setters reach
// only pictures already in a slot. A null image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (slot == image) return;
    if (image) {
        addChild(image, z);
        image->setAnchorPoint(Point(0.0f, 0.0f));
        image->setPosition(Point(0.0f, 0.0f));
        image->setOpacity(_opacity);
        image->setColor(_color);
    }
    // Removal may destroy the old picture, so the slot is overwritten before the visibility pass
    // reads it.
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, kNormalZ);
    // Without a normal picture the item keeps its last content size.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image, kSelectedZ); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabledImage, image, kDisabledZ); }

void MenuItemSprite::selected() {
    // The base call goes first so that the visibility pass sees the state it leaves.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setColor(color);
    }
}

// A disabled item with no disabled picture shows the normal one even while selected, because the
// selected picture also needs an enabled item.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    if (!_enabled && _disabledImage) {
        shown = _disabledImage;
    } else if (_enabled && _selected && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
