#pragma once

namespace frw {
namespace callback {

class manager;

// Receiver of synchronous events. A listener adds itself to the kinds it wants
// (`*manager::TouchEnd() += this`) and tells them apart by the pointer it is given.
class listener {
public:
    virtual ~listener() = default;

    // Called inside the dispatching call; the event's data are the fields of `kind`.
    virtual void onCallback(manager* kind) = 0;
};

}  // namespace callback
}  // namespace frw
