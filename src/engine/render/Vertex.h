#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One corner of a drawn triangle: position, colour (tint and opacity) and
// texture coordinates (0..1, origin at the texture's top-left). The Renderer
// takes positions in window points (origin bottom-left, y up); a RenderBackend
// takes them in pixels (origin top-left, y down).
struct Vertex {
    float x, y;
    Color4B color;
    float u, v;
};

}  // namespace engine
