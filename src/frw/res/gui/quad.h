#pragma once

#include "engine/menu/MenuItemImage.h"
#include "frw/res/gui/item.h"

namespace frw {
namespace res {
namespace gui {

// A flat coloured rectangle in a menu: the white picture "common/bianco.png"
// tinted and scaled to a rectangle's size. It never reacts to touches.
// Created with one reference for the creator.
class quad : public engine::MenuItemImage, public item {
public:
    // Covers the device (its size in pixels plus a margin of one on each side).
    quad(const char* name, const engine::Color3B& c);
    // Covers r's size, device pixels.
    quad(const char* name, const engine::Color3B& c, const engine::Rect& r);

    // Tints with the three values taken as bytes.
    virtual void color(unsigned r, unsigned g, unsigned b);
    // The logical position last given.
    virtual engine::Point position();
    // The content size in design units (unscaled).
    virtual engine::Size size();
    // Centres the quad on logical p.
    virtual void position(const engine::Point& p);
    // The engine node's rotation (degrees, clockwise) and uniform scale.
    virtual void rotation(float degrees);
    virtual void scale(float s);
    virtual float scale();
    // The engine node's scale along one axis.
    virtual void scaleX(float s);
    virtual float scaleX();
    virtual void scaleY(float s);
    virtual float scaleY();
    // position(point(x, y)).
    virtual void position(float x, float y);
    // Opacity a (0..1) scaled to 0..255.
    virtual void alpha(float a);
    // Leaves the menu holding it.
    virtual void pop();
    // The engine node's visibility.
    virtual void visible(bool v);

    // Nothing: a quad has no per-frame work.
    void update(float dt) override;
    // The engine node's visibility.
    bool isVisible() override;

    // New priority and z-order in the menu.
    void priority(int z);
    // The engine z-order (0 until priority(z) is called).
    int priority();

private:
    void initialise(const engine::Color3B& c, const engine::Size& cover);
};

}  // namespace gui
}  // namespace res
}  // namespace frw
