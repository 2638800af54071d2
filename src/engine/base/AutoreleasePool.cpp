/*
 * Postpones releases: each object added gets one release per addition at the next drain.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* obj) { _objects.push_back(obj); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Swapped out first, so objects added during the releases wait for the following drain.
    draining.swap(_objects);
    for (Ref* obj : draining) obj->release();
}

}  // namespace engine
