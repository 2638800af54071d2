/*
 * Tells a story of three texts in a speech bubble over a picture with a pulsing ray of light, then
 * fades to the scene named in the constructor. update() makes the steps that wait for time or for
 * the bubble, onTouch() those that wait for the player, and both share _state. The ray runs beside
 * this on its own path, independent of the telling.
 */
#include "game/scenes/SceneIntro.h"

#include "frw/core/director.h"
#include "frw/math/random.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

namespace {
constexpr float kStartDelay = 2.0f;
constexpr int kFirstText = 1000;
// The ray's cycle lasts a whole number of seconds in this range.
constexpr int kRayShortest = 10;
constexpr int kRayLongest = 20;
}  // namespace

// The second name is the scene that follows; update() passes it to leave() at the end.
SceneIntro::SceneIntro() : SceneIntro("SceneIntro", "SceneWorldMap") {}

SceneIntro::SceneIntro(const char* name, const char* next)
    : StoryScene(name),
      _next(next),
      _background(nullptr),
      _sprites(nullptr),
      _gui(nullptr),
      _picture(nullptr),
      _rayLight(nullptr),
      _state(kStateWaiting),
      _startDelay(kStartDelay) {}

frw::core::scene* SceneIntro::createit_() { return new SceneIntro(); }

void SceneIntro::initialize() {
    listenTouches();
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _sprites = new frw::res::manager("LAYER SPRITES", 0, 0, 0, 0);
    _gui = new frw::res::manager("LAYER GUI", 0, 0, 0, 0);
    push(_background);
    push(_sprites, 1000);
    push(_gui, 2000);
    // The bubble gets the highest number, above the GUI layer's 2000.
    openBalloon(3000);
    _picture = frw::res::sprite::create("intro/Scene.jpg");
    _picture->priority(static_cast<int>(frw::res::overlaybase::kPriorityLow));
    _rayLight = frw::res::sprite::create("intro/Raylight.png");
    // The path must be filled before the first update(), which reads it in every state.
    startRay();
    _picture->push(_background);
    _rayLight->push(_background);
    _state = kStateWaiting;
    frw::snd::manager::getInstance()->play(kSoundIntroMusic);
    _startDelay = kStartDelay;
}

void SceneIntro::update(float dt) {
    _balloon->update(dt);
    _sprites->update(dt);
    switch (_state) {
        case kStateWaiting:
            _startDelay -= dt;
            // The bubble is called once the two seconds have run below zero. Touches are ignored
            // until the first text is being said, as onTouch() has no case for the two states
            // before it.
            if (_startDelay < 0.0f) {
                _startDelay = kStartDelay;
                _state = kStateBaloonAppearing;
                _balloon->show(1.0f);
            }
            break;
        case kStateBaloonAppearing:
            if (sayOnceShown(kFirstText)) _state = kStateFirstText;
            break;
        case kStateSecondTextAppearing:
            if (_balloon->isText()) _state = kStateSecondText;
            break;
        case kStateThirdTextAppearing:
            if (_balloon->isText()) _state = kStateThirdText;
            break;
        case kStateFadingOut:
            // The scene is left only after the bubble has gone; kStateLeaving then keeps leave()
            // from being called again.
            if (_balloon->isFinished()) {
                leave(_next, frw::core::director::kTransitionFadeBlack);
                _state = kStateLeaving;
            }
            break;
        default:
            break;
    }
    const float ray = _ray.update(dt);
    // The path's range of 0.5 to 1 becomes an opacity of 127 to 255, so the ray never vanishes
    // entirely.
    _rayLight->setOpacity(static_cast<uint8_t>(static_cast<int>(ray * 255.0f)));
    if (_ray._state == frw::math::path<float>::kPathFinished) startRay();
}

void SceneIntro::finalize() {
    frw::snd::manager::getInstance()->stop(kSoundIntroMusic);
    ignoreTouches();
    dropPart(_picture);
    dropPart(_rayLight);
    closeBalloon();
    dropPart(_background);
    dropPart(_gui);
    dropPart(_sprites);
}

void SceneIntro::onTouch() {
    switch (_state) {
        case kStateFirstText:
            // The telling goes on only when finishText() returns true; otherwise the state stays
            // and another touch is needed. The texts used are 1000, 1001 and 1002.
            if (finishText()) {
                say(kFirstText + 1);
                _state = kStateSecondTextAppearing;
            }
            break;
        case kStateSecondTextAppearing:
        case kStateSecondText:
            if (finishText()) {
                say(kFirstText + 2);
                _state = kStateThirdTextAppearing;
            }
            break;
        case kStateThirdTextAppearing:
        case kStateThirdText:
            if (finishText()) {
                _balloon->hide();
                _state = kStateFadingOut;
            }
            break;
        default:
            break;
    }
}

void SceneIntro::startRay() {
    // Old points are removed first, or every restart would lengthen the path. Each cycle ends at
    // 0.5, where the next one begins, so the restart shows no jump although its duration is drawn
    // anew.
    _ray.clear();
    _ray.push(0.5f);
    _ray.push(1.0f);
    _ray.push(0.5f);
    _ray._duration = static_cast<float>(frw::math::random::Range(kRayShortest, kRayLongest));
    _ray.start();
}

// Differs from SceneIntro only in its own name and in going on to "SceneMenu".
SceneIntroSafe::SceneIntroSafe() : SceneIntro("SceneIntroSafe", "SceneMenu") {}

frw::core::scene* SceneIntroSafe::createit_() { return new SceneIntroSafe(); }
