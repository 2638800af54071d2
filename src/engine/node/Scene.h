#pragma once

#include "engine/node/Node.h"

namespace engine {

// The root of a tree the director runs: as large as the window, its origin at
// its position (0, 0 by default), scaling and turning about its centre.
class Scene : public Node {
public:
    // A new autoreleased scene; null when init fails.
    static Scene* create();
    bool init() override;
};

}  // namespace engine
