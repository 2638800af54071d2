/*
 * Shows a label node as a menu item, zooming the whole item while it is selected and colouring the
 * label by the enabled state. The item takes its content size from the label, checked again before
 * each hit test and each draw, so a label that changes its text keeps a matching touch area.
 */
#include "engine/menu/MenuItemLabel.h"

namespace engine {

namespace {

constexpr float kSelectedZoom = 1.2f;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    MenuItemLabel* item = new MenuItemLabel();
    if (!item->initWithLabel(label, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::init() { return initWithLabel(nullptr, nullptr); }

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // Without this return, setting the current label again would end with removeChild taking it
    // off the item.
    if (label == _label) return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Point(0.0f, 0.0f));
        label->setPosition(Point(0.0f, 0.0f));
        label->setOpacity(_opacity);
    }
    if (_label) removeChild(_label, true);
    _label = label;
    applyLabelColor();
    followLabelSize();
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    _disabledColor = color;
    applyLabelColor();
}

void MenuItemLabel::selected() {
    // The scale is recorded only on the first of repeated calls: from 1.0 the item goes to 1.2 and
    // stays there, instead of growing to 1.44.
    if (!_selected) _unselectedScale = getScale();
    MenuItem::selected();
    setScale(_unselectedScale * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (_selected) setScale(_unselectedScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    applyLabelColor();
}

void MenuItemLabel::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (_label) _label->setOpacity(opacity);
}

void MenuItemLabel::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    applyLabelColor();
}

Rect MenuItemLabel::rect() {
    followLabelSize();
    return MenuItem::rect();
}

void MenuItemLabel::visit(Renderer* renderer, const AffineTransform& parentToWorld, float parentAlpha) {
    followLabelSize();
    MenuItem::visit(renderer, parentToWorld, parentAlpha);
}

void MenuItemLabel::followLabelSize() {
    if (_label && _label->getContentSize() != getContentSize()) setContentSize(_label->getContentSize());
}

void MenuItemLabel::applyLabelColor() {
    // The item's own _color is kept while disabled, so enabling it again restores that colour.
    if (_label) _label->setColor(_enabled ? _color : _disabledColor);
}

}  // namespace engine
