#pragma once

#include <initializer_list>

#include "engine/node/Layer.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

class MenuItem;

// A layer of menu items that turns touches into item activations. While it is
// on the stage it is a targeted touch delegate at priority -128 that swallows
// the touches it claims. It claims a touch that begins on a visible, enabled
// item (its top-most child item under the finger) while the menu and all its
// ancestors are visible and the menu is enabled, and follows that one touch:
// the item is selected while the finger is on it, and activated when the
// finger is lifted on it. Other touches are left to other delegates.
class Menu : public Layer, public TouchDelegate {
public:
    // The touch priority of every menu.
    static constexpr int kHandlerPriority = -128;

    Menu() = default;
    ~Menu() override;

    // A new autoreleased empty menu.
    static Menu* create();
    // A new autoreleased menu holding the items (null entries are skipped).
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    bool init() override;
    // Window-sized, centred on the window; the items are added as children.
    bool initWithItems(std::initializer_list<MenuItem*> items);

    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // The item a touch is being followed for, or null.
    MenuItem* getTrackedItem() const { return _trackedItem; }

    // Registers with the director's touch dispatcher; called on entering the stage.
    virtual void registerWithTouchDispatcher();
    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    bool touchBegan(Touch* touch, TouchEvent* event) override;
    void touchMoved(Touch* touch, TouchEvent* event) override;
    void touchEnded(Touch* touch, TouchEvent* event) override;
    void touchCancelled(Touch* touch, TouchEvent* event) override;

protected:
    // The top-most visible, enabled child item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch);

private:
    bool isShownOnStage();
    bool isTrackedItemUnder(Touch* touch);
    // Stops following the touch; the item (if still held) is unselected.
    void stopTracking();

    bool _enabled = true;
    bool _registered = false;
    MenuItem* _trackedItem = nullptr;  // retained while followed
    int _trackedTouchId = 0;
};

}  // namespace engine
