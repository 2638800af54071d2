/*
 * Maps a transition number to a newly created transition that wraps the incoming scene. The
 * director's switchScene passes in the number and duration stored by setNextScene and hands the
 * result to the engine. Null is a normal answer: the director then shows the scene without a
 * transition. The concrete headers are needed so that each transition can convert to an
 * engine::Scene pointer.
 */
#include "frw/core/detail/transition.h"

#include "engine/transition/TransitionCrossFade.h"
#include "engine/transition/TransitionFade.h"
#include "engine/transition/TransitionFadeTiles.h"
#include "engine/transition/TransitionFlip.h"
#include "engine/transition/TransitionFromSide.h"
#include "engine/transition/TransitionJumpZoom.h"
#include "engine/transition/TransitionPageTurn.h"
#include "engine/transition/TransitionProgress.h"
#include "engine/transition/TransitionRotoZoom.h"
#include "engine/transition/TransitionShrinkGrow.h"
#include "engine/transition/TransitionSplit.h"
#include "engine/transition/TransitionTurnOffTiles.h"
#include "frw/core/TransitionMoveOutInTL.h"
#include "frw/core/TransitionMoveOutTL.h"
#include "frw/core/scene.h"

namespace frw {
namespace core {
namespace detail {

// The caller keeps its own reference to incoming: this function releases nothing, even when the
// result is null, and switchScene drops that reference after replaceScene.
engine::Scene* makeTransition(int type, float duration, scene* incoming) {
    using namespace engine;
    const float d = duration;
    // The numbers must match director::TransitionType, which setNextScene fills by a cast without
    // a range check, so any int can arrive here.
    switch (type) {
        case 1:
            return TransitionCrossFade::create(d, incoming);
        case 2:
            return TransitionFade::create(d, incoming);
        case 3:
            return TransitionFadeBL::create(d, incoming);
        // Stacked labels give two numbers one effect: 4 and 5 both build TransitionFadeTR, just as
        // 7 and 32 share the X flip and 8 and 33 the Y flip.
        case 4:
        case 5:
            return TransitionFadeTR::create(d, incoming);
        case 6:
            return TransitionFlipAngular::create(d, incoming);
        case 7:
        case 32:
            return TransitionFlipX::create(d, incoming);
        case 8:
        case 33:
            return TransitionFlipY::create(d, incoming);
        case 9:
            return TransitionJumpZoom::create(d, incoming);
        case 10:
            return TransitionMoveInB::create(d, incoming);
        case 11:
            return TransitionMoveInL::create(d, incoming);
        case 12:
            return TransitionMoveInR::create(d, incoming);
        case 13:
            return TransitionMoveInT::create(d, incoming);
        case 14:
            return TransitionPageTurn::create(d, incoming);
        case 15:
            return TransitionProgress::create(d, incoming);
        case 16:
            return TransitionProgressHorizontal::create(d, incoming);
        case 17:
            return TransitionProgressInOut::create(d, incoming);
        case 18:
            return TransitionProgressOutIn::create(d, incoming);
        case 19:
            return TransitionProgressRadialCCW::create(d, incoming);
        case 20:
            return TransitionProgressRadialCW::create(d, incoming);
        case 21:
            return TransitionProgressVertical::create(d, incoming);
        case 22:
            return TransitionRotoZoom::create(d, incoming);
        case 23:
            return TransitionShrinkGrow::create(d, incoming);
        case 24:
            return TransitionSlideInB::create(d, incoming);
        case 25:
            return TransitionSlideInL::create(d, incoming);
        case 26:
            return TransitionSlideInR::create(d, incoming);
        case 27:
            return TransitionSlideInT::create(d, incoming);
        case 28:
            return TransitionSplitCols::create(d, incoming);
        case 29:
            return TransitionSplitRows::create(d, incoming);
        case 30:
            return TransitionTurnOffTiles::create(d, incoming);
        case 31:
            return TransitionZoomFlipAngular::create(d, incoming);
        // The framework's own two always take one second.
        case 34:
            // A request for type 34 with 0.3 seconds still runs for 1.0; types 1 to 33 use d.
            return TransitionMoveOutTL::create(1.0f, incoming);
        case 35:
            return TransitionMoveOutInTL::create(1.0f, incoming);
        // Takes 0, negative values and anything above 35; type 36, for example, leads to an
        // immediate replacement.
        default:
            return nullptr;
    }
}

}  // namespace detail
}  // namespace core
}  // namespace frw
