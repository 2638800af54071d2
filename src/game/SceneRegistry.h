#pragma once

#include "frw/core/director.h"

// The game's scenes by name, in the order the director searches them, closed
// by a row with a null name. A scene not built yet has a null create function
// and is never switched to.
extern const frw::core::SceneDefinition kSceneRegistry[];
