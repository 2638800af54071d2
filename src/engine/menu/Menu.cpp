/*
 * Follows one touch at a time from press to release. touchBegan picks an item and retains it in
 * _trackedItem, which also marks the menu as busy; touchMoved switches the item's selection as the
 * finger crosses its edge; touchEnded decides on activation. Release, cancellation, leaving the
 * stage and removal of the item end in stopTracking, which gives the reference back. Touches
 * arrive through the director's dispatcher, joined in onEnter and left in onExit.
 */
#include "engine/menu/Menu.h"

#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {

bool isSelectable(MenuItem* item) { return item->isVisible() && item->isEnabled(); }

}  // namespace

Menu::~Menu() {
    if (_trackedItem) _trackedItem->release();
    if (_registered) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = new Menu();
    if (!menu->initWithItems(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(std::initializer_list<MenuItem*> items) {
    if (!Layer::init()) return false;
    const Size& win = Director::getInstance()->getWinSize();
    setPosition(Point(win.width * 0.5f, win.height * 0.5f));
    _enabled = true;
    int z = 0;
    for (MenuItem* item : items) {
        // z grows only for items that exist, so {a, null, b} gives a 0 and b 1; where they
        // overlap, b is in front.
        if (item) addChild(item, z++);
    }
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kHandlerPriority, true);
    _registered = true;
}

void Menu::onEnter() {
    Layer::onEnter();
    registerWithTouchDispatcher();
}

void Menu::onExit() {
    // Runs before the menu leaves the dispatcher, since the followed touch's end would no longer
    // arrive to unselect the item.
    stopTracking();
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    _registered = false;
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == _trackedItem) stopTracking();
    Layer::removeChild(child, cleanup);
}

bool Menu::touchBegan(Touch* touch, TouchEvent*) {
    // A second finger is refused while an item is tracked, so _trackedTouchId keeps naming the
    // first one.
    if (_trackedItem || !_enabled || !isShownOnStage()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    item->retain();
    _trackedItem = item;
    _trackedTouchId = touch->getID();
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, TouchEvent*) {
    if (!_trackedItem || touch->getID() != _trackedTouchId) return;
    const bool under = isTrackedItemUnder(touch);
    if (under && !_trackedItem->isSelected()) {
        _trackedItem->selected();
    } else if (!under && _trackedItem->isSelected()) {
        _trackedItem->unselected();
    }
}

void Menu::touchEnded(Touch* touch, TouchEvent*) {
    if (!_trackedItem || touch->getID() != _trackedTouchId) return;
    MenuItem* item = _trackedItem;
    // Must be read before stopTracking, because isTrackedItemUnder dereferences _trackedItem.
    const bool under = isTrackedItemUnder(touch);
    // The item's action may remove this menu (and the item) from the stage.
    retain();
    item->retain();
    // Tracking ends before the action runs, so the callback sees an unselected item and a menu
    // ready for another touch.
    stopTracking();
    if (under) item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch* touch, TouchEvent*) {
    if (touch->getID() == _trackedTouchId) stopTracking();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    // Item rectangles are in their parent's space, which is this menu's, so one conversion serves
    // every child.
    const Point local = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    // From the top of the drawing order down: the item drawn on top gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (item && isSelectable(item) && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::isShownOnStage() {
    for (Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Menu::isTrackedItemUnder(Touch* touch) {
    // An item that was hidden, disabled or taken away meanwhile counts as left.
    if (!_enabled || _trackedItem->getParent() != this || !isSelectable(_trackedItem) || !isShownOnStage())
        return false;
    return _trackedItem->rect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void Menu::stopTracking() {
    if (!_trackedItem) return;
    MenuItem* item = _trackedItem;
    // Cleared before unselected() is called, so an override that leads back here returns at once
    // and the reference is released only once.
    _trackedItem = nullptr;
    if (item->isSelected()) item->unselected();
    item->release();
}

}  // namespace engine
