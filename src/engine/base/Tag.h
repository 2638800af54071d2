#pragma once

namespace engine {

// Tag of a node or an action that has none.
constexpr int kTagInvalid = -1;

}  // namespace engine
