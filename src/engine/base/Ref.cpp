/*
 * Implements reference counting in a plain integer without locking; autorelease() leaves the count
 * alone, because the pool takes over an existing reference.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::Ref() : _referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    assert(_referenceCount > 0);
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
