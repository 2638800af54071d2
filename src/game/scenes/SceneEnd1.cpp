/*
 * Plays the first ending as a small state machine. update() waits for the bubble, starts the text
 * and notices when it is complete; onTouch() only marks the scene as done, and the next update()
 * asks for the change of scene. The stars turn in every state, also while the scene is leaving.
 */
#include "game/scenes/SceneEnd1.h"

#include "frw/core/director.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

namespace {
constexpr int kText = 5002;
}  // namespace

SceneEnd1::SceneEnd1()
    : StoryScene("SceneEnd1"),
      _background(nullptr),
      _sprites(nullptr),
      _gui(nullptr),
      _picture(nullptr),
      _stars(nullptr),
      _state(kStateBaloonAppearing),
      _elapsed(0.0f) {}

frw::core::scene* SceneEnd1::createit_() { return new SceneEnd1(); }

void SceneEnd1::initialize() {
    listenTouches();
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _sprites = new frw::res::manager("LAYER SPRITES", 0, 0, 0, 0);
    _gui = new frw::res::manager("LAYER GUI", 0, 0, 0, 0);
    _picture = frw::res::sprite::create("end/scene1/Scene.jpg");
    _stars = frw::res::sprite::create("end/scene1/Stars.png");
    _stars->position(0.0f, 140.0f);
    _state = kStateBaloonAppearing;
    _picture->push(_background);
    _stars->push(_sprites);
    push(_background, 0);
    push(_sprites, 1);
    push(_gui, 2);
    _elapsed = 0.0f;
    // Same z-order as the stars' layer but pushed after it, so it is drawn over them.
    openBalloon(1);
    // The text is not given here: update() says it once the bubble has appeared.
    _balloon->show(1.0f);
    frw::snd::manager::getInstance()->play(kSoundEndMusic);
}

void SceneEnd1::update(float dt) {
    _balloon->update(dt);
    _elapsed += dt;
    switch (_state) {
        case kStateBaloonAppearing:
            if (sayOnceShown(kText)) _state = kStateTextAppearing;
            break;
        case kStateTextAppearing:
            if (_balloon->isText()) _state = kStateWaiting;
            break;
        case kStateDone:
            leave("SceneEnd2", frw::core::director::kTransitionCrossFade);
            // Moves on at once so that later frames do not ask for the transition again.
            _state = kStateLeaving;
            break;
        default:
            break;
    }
    // The rotation is the elapsed time itself, one degree per second: after 90 s the stars have
    // made a quarter turn.
    _stars->rotation(_elapsed);
}

// Does not stop the music; SceneEnd2 does that in its own finalize().
void SceneEnd1::finalize() {
    ignoreTouches();
    dropPart(_picture);
    dropPart(_stars);
    dropPart(_background);
    dropPart(_sprites);
    dropPart(_gui);
    closeBalloon();
}

void SceneEnd1::onTouch() {
    // A touch before the text is complete is ignored, so it can neither hurry the text nor skip
    // it.
    if (_state == kStateWaiting) _state = kStateDone;
}
