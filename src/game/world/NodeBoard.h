#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class cTumboBall;

// One slot of the board. The balls manager keeps all of them in one vector
// for its whole life, so a slot's address is stable and orders like its index.
struct NodeBoard {
    // Centre of the slot, logical coordinates.
    engine::Point _position;
    // The ball resting here, or null (not owned).
    cTumboBall* _ball = nullptr;
    // The slot number level files use, 0 to 110.
    int _index = 0;
    // On the board's edge: a ball here touches a wall.
    bool _rim = false;
    // The adjacent slots, in board order.
    std::vector<NodeBoard*> _neighbours;
};
