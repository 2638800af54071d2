#pragma once

#include "engine/node/Node.h"

namespace engine {

// A full-window group of nodes inside a scene: its origin at its position,
// scaling and turning about its centre.
class Layer : public Node {
public:
    // A new autoreleased layer; null when init fails.
    static Layer* create();
    bool init() override;
};

}  // namespace engine
