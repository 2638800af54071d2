/*
 * Slides the incoming scene over the resting outgoing one with an action that ends the transition
 * itself once the move is over.
 */
#include "frw/core/TransitionMoveOutInTL.h"

#include "engine/action/ActionComposite.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionMove.h"
#include "engine/director/Director.h"
#include "frw/core/scene.h"

namespace frw {
namespace core {

TransitionMoveOutInTL* TransitionMoveOutInTL::create(float duration, scene* incoming) {
    TransitionMoveOutInTL* transition = new TransitionMoveOutInTL();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void TransitionMoveOutInTL::onEnter() {
    engine::TransitionScene::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // One full window left and up, so the scene starts wholly out of view: a 320 x 480 window
    // gives (-320, 480).
    _inScene->setPosition(-win.width, win.height);
    _outScene->setPosition(0.0f, 0.0f);
    _isInSceneOnTop = true;
    // A sequence runs its actions in order, so finish() comes only after the scene has reached the
    // origin.
    _inScene->runAction(engine::Sequence::create(engine::MoveTo::create(_duration, engine::Point(0.0f, 0.0f)),
                                                 engine::CallFunc::create([this] { finish(); })));
}

}  // namespace core
}  // namespace frw
