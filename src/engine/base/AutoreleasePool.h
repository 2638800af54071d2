#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Collects references handed over with Ref::autorelease() and drops them when
// drained; the director drains it once after every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    // Takes over one reference of obj; the same object may be added several times.
    void addObject(Ref* obj);
    // Releases every collected reference in the order they were added. Objects
    // autoreleased while draining are kept for the next drain.
    void drain();
    // Number of references waiting for the next drain.
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
