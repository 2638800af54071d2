#pragma once

#include "engine/transition/TransitionScene.h"

namespace frw {
namespace core {

class scene;

// The old scene slides out toward the top-left over the duration and uncovers
// the new one, which stays in place beneath it.
class TransitionMoveOutTL : public engine::TransitionScene {
public:
    // An autoreleased transition to incoming taking duration seconds; null on failure.
    static TransitionMoveOutTL* create(float duration, scene* incoming);

    void onEnter() override;
};

}  // namespace core
}  // namespace frw
