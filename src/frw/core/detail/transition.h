#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace frw {
namespace core {
class scene;

namespace detail {

// The transition scene of a director transition type around incoming, or null
// for an immediate replacement (type 0, a type outside 1 to 35, or a
// transition that cannot be built). Autoreleased. Types 34 and 35 always take
// 1.0 s.
engine::Scene* makeTransition(int type, float duration, scene* incoming);

}  // namespace detail
}  // namespace core
}  // namespace frw
