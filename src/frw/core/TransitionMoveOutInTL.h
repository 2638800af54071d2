#pragma once

#include "engine/transition/TransitionScene.h"

namespace frw {
namespace core {

class scene;

// The new scene slides in from the top-left over the duration and covers the
// old one, which stays in place.
class TransitionMoveOutInTL : public engine::TransitionScene {
public:
    // An autoreleased transition to incoming taking duration seconds; null on failure.
    static TransitionMoveOutInTL* create(float duration, scene* incoming);

    void onEnter() override;
};

}  // namespace core
}  // namespace frw
