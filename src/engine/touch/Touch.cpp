/*
 * Stores a finger's current and previous view points, and converts them through the director at
 * each request, so the result follows the director's present state.
 */
#include "engine/touch/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Point Touch::getLocation() const { return Director::getInstance()->convertToGL(_location); }

Point Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(_previousLocation); }

void Touch::setStartLocation(const Point& viewPoint) {
    _location = viewPoint;
    _previousLocation = viewPoint;
}

void Touch::moveTo(const Point& viewPoint) {
    _previousLocation = _location;
    _location = viewPoint;
}

}  // namespace engine
