/*
 * Tells a story page by page: update() waits for the speech bubble and starts the first text, then
 * touches drive the rest through onTouch() and next(). When the pages run out, next() only sets
 * kStateDone, and the following update() starts the change of scene. _page selects both the
 * picture and the text, so the two stay in step.
 */
#include "game/scenes/SceneTutorials.h"

#include "frw/core/director.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

const char* const SceneTutorials::pages_[kPages] = {"tutorials/Scene01.jpg", "tutorials/Scene02.jpg",
                                                    "tutorials/Scene03.jpg"};

namespace {
// The text of page p is this plus p: page 2 speaks text 4002.
constexpr int kFirstText = 4000;
// Seconds of silence after which the music starts again.
constexpr float kSilenceLimit = 7.0f;
}  // namespace

SceneTutorials::SceneTutorials() : SceneTutorials("SceneTutorials", "SceneGame") {}

// `next` is kept as a pointer and not copied, so the string must outlive the scene; the callers
// here pass literals.
SceneTutorials::SceneTutorials(const char* name, const char* next)
    : StoryScene(name),
      _next(next),
      _layer(nullptr),
      _pages{nullptr, nullptr, nullptr},
      _page(0),
      _state(kStateBaloonAppearing),
      _silence(0.0f) {}

frw::core::scene* SceneTutorials::createit_() { return new SceneTutorials(); }

void SceneTutorials::initialize() {
    listenTouches();
    _layer = new frw::res::manager("TUTORIAL LAYER BACKGROUND", 0, 0, 0, 0);
    push(_layer);
    for (int32_t p = 0; p < kPages; ++p) {
        _pages[p] = frw::res::sprite::create(pages_[p]);
        _pages[p]->push(_layer);
        _pages[p]->visible(p == 0);
    }
    frw::snd::manager::getInstance()->play(kSoundMenuMusic);
    _silence = 0.0f;
    _state = kStateBaloonAppearing;
    _page = 0;
    openBalloon(3000);
    _balloon->show(1.0f);
}

void SceneTutorials::update(float dt) {
    _layer->update(dt);
    _balloon->update(dt);
    switch (_state) {
        case kStateBaloonAppearing:
            // The state moves on only once the text has begun, so the call repeats each frame
            // until the bubble is in.
            if (sayOnceShown(kFirstText + _page)) _state = kStatePage;
            break;
        case kStateDone:
            leave(_next, frw::core::director::kTransitionFadeBlack);
            // Leaving this state at once keeps leave() from being called again on the next frame.
            _state = kStateLeaving;
            break;
        default:
            break;
    }
    frw::snd::manager* sound = frw::snd::manager::getInstance();
    if (!sound->isPlay(kSoundMenuMusic)) {
        _silence += dt;
        if (_silence > kSilenceLimit) {
            sound->play(kSoundMenuMusic);
            // Without this reset the next silence would end at once instead of after 7 s.
            _silence = 0.0f;
        }
    }
}

void SceneTutorials::finalize() {
    ignoreTouches();
    // The pages leave the layer while it still exists; the layer itself goes last.
    for (frw::res::sprite*& page : _pages) dropPart(page);
    frw::snd::manager::getInstance()->stop(kSoundMenuMusic);
    closeBalloon();
    dropPart(_layer);
}

void SceneTutorials::onTouch() {
    // While the bubble appears no text has begun: completing it would leave the bubble half
    // faded with the first page's text never shown.
    if (_state == kStateBaloonAppearing) return;
    // True means the text was already whole, so the touch turns the page; otherwise the touch has
    // just completed the text.
    if (finishText()) {
        next();
    } else {
        _state = kStateTapped;
    }
}

void SceneTutorials::next() {
    ++_page;
    // Returns before the pictures are switched, so the last page stays visible while the scene
    // fades out.
    if (_page >= kPages) {
        _state = kStateDone;
        return;
    }
    for (int32_t p = 0; p < kPages; ++p) _pages[p]->visible(p == _page);
    say(kFirstText + _page);
}

SceneTutorialsSafe::SceneTutorialsSafe() : SceneTutorials("SceneTutorialsSafe", "SceneWorldMap") {}

frw::core::scene* SceneTutorialsSafe::createit_() { return new SceneTutorialsSafe(); }
