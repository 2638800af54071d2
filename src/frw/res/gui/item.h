#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace frw {
namespace res {
namespace gui {

class menu;

// The framework's record of a GUI item (button, image, quad, label): kind,
// name, logical position, priority and the menu holding it. Items are
// centred on their logical position, which lands on the device through the
// screen's ratio and black band.
class item {
public:
    // Which kind of item a record belongs to; menus dispatch on it.
    enum Kind {
        kKindNone = -1,
        kKindButton = 1,
        kKindImage = 2,
        kKindQuad = 3,
        kKindLabel = 4,
    };

    // Kind none, at (0, 0), priority 1000, in no menu; the name is copied (null reads as empty).
    explicit item(const char* name);
    virtual ~item();

    item(const item&) = delete;
    item& operator=(const item&) = delete;

    // The opacity that alpha a (0..1) stands for: the integer part of a * 255, modulo 256.
    static uint8_t opacityOf(float a);

    // One of Kind; set by the concrete item.
    int _kind;
    // The game passes its class name.
    std::string _name;
    // The logical position last given.
    engine::Point _position;
    // The z-order the item takes in its menu.
    int _priority;
    // The menu holding the item, or null.
    menu* _menu;

protected:
    // Remembers logical p and centres node on it on the device.
    void place(engine::Node* node, const engine::Point& p);
    // node's content size in design units.
    static engine::Size logicalSize(engine::Node* node);
    // Stores z as the priority and makes it node's z-order.
    void setPriority(engine::Node* node, int z);
};

}  // namespace gui
}  // namespace res
}  // namespace frw
