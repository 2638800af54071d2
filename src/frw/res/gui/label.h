#pragma once

#include "engine/label/LabelTTF.h"
#include "engine/menu/MenuItemLabel.h"
#include "frw/res/gui/item.h"
#include "frw/res/overlay.h"

namespace frw {
namespace res {
namespace gui {

// A text in a system (TrueType) font shown as a menu item; it has no action.
// Created with one reference for the creator.
class label : public engine::MenuItemLabel, public item {
public:
    // An empty text in the named font at size points; the item is named after the font.
    label(const char* font, int size);
    // Releases its text label.
    ~label() override;

    // Tints with the three values taken as bytes.
    virtual void color(unsigned r, unsigned g, unsigned b);
    // The logical position last given.
    virtual engine::Point position();
    // The content size in design units.
    virtual engine::Size size();
    // Centres the label on logical p.
    virtual void position(const engine::Point& p);
    // The engine node's rotation (degrees, clockwise) and uniform scale.
    virtual void rotation(float degrees);
    virtual void scale(float s);
    virtual float scale();
    // position(point(x, y)).
    virtual void position(float x, float y);
    // Opacity a (0..1) scaled to 0..255.
    virtual void alpha(float a);
    // Leaves the menu holding it.
    virtual void pop();
    // The engine node's visibility.
    virtual void visible(bool v);
    // printf-formats the text into a buffer shared by all labels (cut at 2047
    // bytes) and shows it. A text of the text table goes through
    // frw::text::checkedFormat first.
    virtual void text(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Nothing: a label has no per-frame work.
    void update(float dt) override;
    // The engine node's visibility.
    bool isVisible() override;

    // New priority and z-order in the menu.
    void priority(int z);
    // The engine z-order.
    int priority();

    // The text, one reference held; it is the item's label node.
    overlay<engine::LabelTTF>* _ttf;
};

}  // namespace gui
}  // namespace res
}  // namespace frw
