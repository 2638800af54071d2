#pragma once

// Teardown of what a scene created in initialize(): a picture, label, layer,
// speech bubble or button leaves whatever holds it (its manager, scene or
// menu, through its own pop()), the creator's reference is given back and the
// member is cleared, so that a second teardown does nothing.
template <class Part>
void dropPart(Part*& part) {
    if (!part) return;
    part->pop();
    part->release();
    part = nullptr;
}
