#pragma once

#include "engine/menu/MenuItemImage.h"
#include "frw/res/gui/item.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

namespace frw {
namespace res {
namespace gui {

// A picture that turns a tap into a game action: when the engine menu
// activates it, it shrinks to 95 % for 0.2 s, plays its click sound() and
// calls onPress(). Taps while it is shrunk, disabled or hidden are ignored.
// The game derives one class per on-screen button and overrides sound() and
// onPress() (which posts one message). Created with one reference for the creator.
class button : public engine::MenuItemImage, public item {
public:
    // From picture files (selectedImage may be null: no pressed picture), at (0, 0), enabled.
    button(const char* name, const char* normalImage, const char* selectedImage);
    // Showing a sprite frame (none: no picture yet), at (0, 0), enabled.
    button(const char* name, engine::SpriteFrame* f);
    // A button showing f; null without a frame.
    static button* create(const char* name, engine::SpriteFrame* f);

    // The logical position last given.
    virtual engine::Point position();
    // The content size in design units.
    virtual engine::Size size();
    // Centres the button on logical p.
    virtual void position(const engine::Point& p);
    // The engine node's rotation (degrees, clockwise) and uniform scale.
    virtual void rotation(float degrees);
    virtual void scale(float s);
    virtual float scale();
    // position(point(x, y)).
    virtual void position(float x, float y);
    // Enabled buttons take taps (the engine item too).
    virtual void enable();
    virtual void disable();
    // Opacity a (0..1) scaled to 0..255.
    virtual void alpha(float a);
    // The click sound; nothing here.
    virtual void sound();
    // New priority and z-order in the menu.
    virtual void priority(int z);
    // The engine z-order.
    virtual int priority();
    // Leaves the menu holding it.
    virtual void pop();
    // The engine node's visibility; a hidden button takes no taps.
    virtual void visible(bool v);
    // The button's action; nothing here.
    virtual void onPress();
    // Per-frame hook, called first by update; nothing here.
    virtual void onUpdate(float dt);
    // What the engine menu calls on a tap: the press animation, sound() and onPress().
    virtual void clickCallback(engine::Ref* sender);

    // onUpdate(dt), then the press animation: once 0.2 s have run out the
    // scale comes back and the button takes presses again (not while disabled).
    void update(float dt) override;
    // The engine node's visibility.
    bool isVisible() override;

    // The scale to restore after the press animation; -1 while none runs.
    float _pressScale;
    // Seconds left of the press animation.
    float _pressTimer;
    // Takes presses (the engine item's own flag follows it).
    bool _enabled;

private:
    void initialise();
};

}  // namespace gui
}  // namespace res
}  // namespace frw
