/*
 * Moves only the outgoing scene, and ends the transition from the same action sequence that moves
 * it.
 */
#include "frw/core/TransitionMoveOutTL.h"

#include "engine/action/ActionComposite.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionMove.h"
#include "engine/director/Director.h"
#include "frw/core/scene.h"

namespace frw {
namespace core {

TransitionMoveOutTL* TransitionMoveOutTL::create(float duration, scene* incoming) {
    TransitionMoveOutTL* transition = new TransitionMoveOutTL();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void TransitionMoveOutTL::onEnter() {
    engine::TransitionScene::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _inScene->setPosition(0.0f, 0.0f);
    _outScene->setPosition(0.0f, 0.0f);
    // The outgoing scene must be drawn above, or the incoming one, already at the origin, would
    // hide the move.
    _isInSceneOnTop = false;
    // The target lies one window left and up, (-320, 480) for a 320 x 480 window, so the scene has
    // left the view when finish() runs.
    _outScene->runAction(
        engine::Sequence::create(engine::MoveTo::create(_duration, engine::Point(-win.width, win.height)),
                                 engine::CallFunc::create([this] { finish(); })));
}

}  // namespace core
}  // namespace frw
