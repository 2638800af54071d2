#pragma once

namespace frw {
namespace message {

class parameters;

// Receiver of queued messages on one channel of the bus.
class listener {
public:
    virtual ~listener() = default;

    // Called once per delivered message; params is valid only during the call.
    virtual void onMessage(unsigned int id, parameters* params) = 0;
};

}  // namespace message
}  // namespace frw
