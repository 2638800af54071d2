#pragma once

#include <string>

namespace engine {
class Director;
}  // namespace engine

namespace frw {
namespace res {

class manager;

// The common record of everything a resource manager holds: what kind of
// overlay it is, a name for people, its draw priority and the manager that
// holds it now. Concrete overlays join it with an engine node (see overlay<T>).
class overlaybase {
public:
    // Which concrete overlay a record belongs to; managers dispatch on it.
    enum Kind {
        kKindNone = -1,
        kKindSprite = 0,
        kKindQuad = 1,
        kKindFont = 2,
        kKindBmfont = 3,
        kKindBatch = 4,
    };

    // Draw priorities; callers add small offsets and pass the result as an int.
    static constexpr float kPriorityMax = 10000.0f;
    static constexpr float kPriorityHigh = 2000.0f;
    static constexpr float kPriorityNormal = 1000.0f;
    static constexpr float kPriorityLow = 0.0f;

    // Kind none, in no manager, priority 1000; the name is copied (null reads as empty).
    explicit overlaybase(const char* name);
    virtual ~overlaybase();

    overlaybase(const overlaybase&) = delete;
    overlaybase& operator=(const overlaybase&) = delete;

    // One of Kind; set by the concrete class.
    int _kind;
    // The engine director, taken at construction.
    engine::Director* _director;
    // The manager holding the overlay, or null.
    manager* _manager;
    // A label for people; nothing looks overlays up by it.
    std::string _name;
    // Z-order inside the manager.
    int _priority;
};

}  // namespace res
}  // namespace frw
