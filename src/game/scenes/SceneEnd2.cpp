/*
 * Tells the second ending in two texts, then returns to the main menu. update() moves the steps
 * that depend on time, onTouch() those that depend on the player, and both work on the same
 * _state. The ending music started by SceneEnd1 plays on here until finalize() stops it.
 */
#include "game/scenes/SceneEnd2.h"

#include "frw/core/director.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

namespace {
constexpr int kFirstText = 5000;
}  // namespace

SceneEnd2::SceneEnd2()
    : StoryScene("SceneEnd2"), _background(nullptr), _picture(nullptr), _state(kStateBaloonAppearing) {}

frw::core::scene* SceneEnd2::createit_() { return new SceneEnd2(); }

void SceneEnd2::initialize() {
    listenTouches();
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _picture = frw::res::sprite::create("end/scene2/Scene.jpg");
    _state = kStateBaloonAppearing;
    _picture->push(_background);
    push(_background, 0);
    openBalloon(1);
    _balloon->show(1.0f);
}

void SceneEnd2::update(float dt) {
    _balloon->update(dt);
    switch (_state) {
        case kStateBaloonAppearing:
            // From here only a touch leads on: update() has no case for kStateFirstText.
            if (sayOnceShown(kFirstText)) _state = kStateFirstText;
            break;
        case kStateSecondTextAppearing:
            // The second text can end by itself here or through a touch in onTouch(); either way
            // the scene then waits.
            if (_balloon->isText()) _state = kStateWaiting;
            break;
        case kStateDone:
            leave("SceneMenu", frw::core::director::kTransitionFadeBlack);
            _state = kStateLeaving;
            break;
        default:
            break;
    }
}

void SceneEnd2::finalize() {
    frw::snd::manager::getInstance()->stop(kSoundEndMusic);
    ignoreTouches();
    dropPart(_picture);
    dropPart(_background);
    closeBalloon();
}

void SceneEnd2::onTouch() {
    switch (_state) {
        case kStateFirstText:
            // When finishText() returns false the state stays, and a later touch tries again.
            if (finishText()) {
                // Text 5001, the one after kFirstText.
                say(kFirstText + 1);
                _state = kStateSecondTextAppearing;
            }
            break;
        case kStateSecondTextAppearing:
            // This touch only completes the text; leaving takes another one.
            if (finishText()) _state = kStateWaiting;
            break;
        case kStateWaiting:
            _state = kStateDone;
            break;
        default:
            break;
    }
}
