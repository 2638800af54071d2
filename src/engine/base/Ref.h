#pragma once

namespace engine {

// Base of every reference-counted engine object. A new object starts with one
// reference, held by whoever created it; release() destroys it when the last
// reference goes.
class Ref {
public:
    Ref();
    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Adds one reference.
    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the autorelease pool, which drops it after the frame.
    Ref* autorelease();
    // Number of references currently held.
    unsigned retainCount() const { return _referenceCount; }

private:
    unsigned _referenceCount;
};

}  // namespace engine
