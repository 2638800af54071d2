#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, from its beginning to its end. Locations are kept in
// view coordinates (origin top-left, y down, pixels), as the host reports them.
class Touch : public Ref {
public:
    // A touch with the host's identifier, at the view origin until placed.
    Touch() = default;
    explicit Touch(int id) : _id(id) {}

    // The host's identifier of this finger; unique among the touches in progress.
    int getID() const { return _id; }
    // Where the finger is now, in view coordinates.
    const Point& getLocationInView() const { return _location; }
    // Where the finger was before its latest move, in view coordinates (the start point before any move).
    const Point& getPreviousLocationInView() const { return _previousLocation; }
    // Where the finger is now, in GL coordinates (origin bottom-left, y up).
    Point getLocation() const;
    // Where the finger was before its latest move, in GL coordinates.
    Point getPreviousLocation() const;

    // Sets the first location; the previous location becomes the same point.
    void setStartLocation(const Point& viewPoint);
    // Moves the finger; the former location becomes the previous one.
    void moveTo(const Point& viewPoint);

private:
    int _id = 0;
    Point _location;
    Point _previousLocation;
};

}  // namespace engine
