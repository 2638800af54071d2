#pragma once

#include "engine/menu/Menu.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

namespace frw {
namespace core {
class scene;
}  // namespace core

namespace res {
namespace gui {

class button;
class image;
class item;
class label;
class quad;

// An engine menu layer holding GUI items: it takes touches on the stage and
// activates the item under the finger. The scene that shows it pushes it
// with a z-order (which tells the menu its scene) and calls update(dt) every
// frame. Created with one reference for the creator.
class menu : public engine::Menu {
public:
    // An empty menu at (0, 0), anchored at its corner, in no scene. The name is for people only.
    explicit menu(const char* name);
    // Items still inside no longer point here.
    ~menu() override;

    // Makes the item a child at z-order its priority (a quad: its engine
    // z-order, 0 unless set) and records the menu in it. Null is ignored.
    virtual void push(button* b);
    // Takes the item out (its actions keep running) and clears its menu.
    virtual void pop(button* b);
    // The same for images, quads and labels.
    virtual void push(image* i);
    virtual void pop(image* i);
    virtual void push(quad* q);
    virtual void pop(quad* q);
    virtual void push(label* l);
    virtual void pop(label* l);
    // A new image showing the cached frame of that name; null without one.
    virtual image* createImageFromDataSheet(const char* name);
    // Records the scene showing the menu (null when it leaves); z is the menu's z-order there.
    virtual void manager(core::scene* s, int z);

    // Updates the GUI items among the children in child order (buttons run
    // their press animation); other children are skipped.
    void update(float dt) override;

    // The sprite-frame cache's frame of that name, or null.
    engine::SpriteFrame* getSpriteFrame(const char* name);
    // The layer's visibility; a hidden menu takes no taps.
    void visible(bool v);
    // Moves the menu layer to logical (x, y) scaled to the device, without turning y.
    void position(float x, float y);

    // The scene showing the menu, or null.
    core::scene* _scene;

private:
    void take(engine::Node* node, item* record, int z);
    void give(engine::Node* node, item* record);
};

}  // namespace gui
}  // namespace res
}  // namespace frw
