#pragma once

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "frw/res/overlaybase.h"

namespace frw {
namespace res {

// An engine node T (layer, sprite, bitmap-font label, sprite batch, TTF label)
// joined with the overlay record, plus the framework's uniform operations in
// logical coordinates: origin top-left, y down. The node is built with T's
// default constructor and left for the derived class to initialise.
template <class T>
class overlay : public T, public overlaybase {
public:
    explicit overlay(const char* name) : T(), overlaybase(name), _position(), _scale(1.0f), _rotation(0.0f) {}

    // Enter a manager / leave it; nothing here, the concrete overlays do the work.
    virtual void push(manager*) {}
    virtual void pop() {}
    // Remembers p and places the node at p flipped to engine coordinates (no scaling).
    virtual void position(const engine::Point& p) {
        _position = p;
        T::setPosition(this->_director->convertToGL(p));
    }
    // Turns the node, degrees clockwise.
    virtual void rotation(float degrees) {
        _rotation = degrees;
        T::setRotation(degrees);
    }
    // Scales the node uniformly.
    virtual void scale(float s) {
        _scale = s;
        T::setScale(s);
    }
    virtual void position(float x, float y) { position(engine::Point(x, y)); }
    // The logical position last given (not the node's).
    virtual engine::Point position() { return _position; }
    virtual float rotation() { return _rotation; }
    virtual float scale() { return _scale; }
    // The node's content size, unscaled.
    virtual engine::Size size() { return T::getContentSize(); }
    // Origin: the logical position; size: the node's content size.
    virtual engine::Rect rect() {
        const engine::Size s = T::getContentSize();
        return engine::Rect(_position.x, _position.y, s.width, s.height);
    }
    virtual void visible(bool v) { T::setVisible(v); }
    bool isVisible() override { return T::isVisible(); }

    engine::Point _position;
    float _scale;
    float _rotation;
};

}  // namespace res
}  // namespace frw
