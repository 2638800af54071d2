#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace engine {

// A touchable node of a Menu: it is selected while a finger rests on it and
// activated when the finger is lifted on it. Anchored at its centre.
class MenuItem : public Node {
public:
    // What runs when the item is activated; the sender is the item.
    using Callback = std::function<void(Ref* sender)>;

    MenuItem() = default;

    // A new autoreleased item with the callback (may be empty).
    static MenuItem* create(Callback callback);
    bool init() override;
    bool initWithCallback(Callback callback);

    // Replaces the callback.
    void setCallback(Callback callback) { _callback = std::move(callback); }

    // Runs the callback when the item is enabled.
    virtual void activate();
    // The finger came onto the item.
    virtual void selected();
    // The finger left the item, or the touch is over.
    virtual void unselected();
    bool isSelected() const { return _selected; }

    // A disabled item ignores touches and is not activated.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }

    // The area that takes touches, in the parent's space (the bounding box).
    virtual Rect rect();

protected:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace engine
