/*
 * Runs the game-over scene: a balloon with text, then two buttons, in front of moving pictures.
 * initialize() builds the layers, pictures, paths and buttons that update() uses without null
 * checks, so it has to run first. update() walks a chain of states in which each step waits for
 * the previous animation, while the pictures move in every state. A button message only sets the
 * state; the next update() asks the director for the new scene. finalize() undoes the
 * registrations and gives up the parts.
 */
#include "game/scenes/GameOver.h"

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/message/manager.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/GameOverButtons.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

#include <initializer_list>

namespace {

constexpr int kText = 3000;
constexpr float kPlaneY = -5.0f;
constexpr int kCharacterPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 12;
constexpr int kButtonPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 13;

// A picture file, or a character of a sprite definition, showing its "idle" animation in layer.
frw::res::sprite* addPicture(const char* file, const char* character, frw::res::manager* layer) {
    // A null character means that the file is a plain picture, not a sprite definition.
    frw::res::sprite* picture = character ? frw::res::sprite::create(file, character) : frw::res::sprite::create(file);
    // A definition that cannot be read leaves an empty picture in its place.
    if (!picture) picture = frw::res::sprite::create();
    picture->playAnimation("idle");
    picture->push(layer);
    return picture;
}

// Restarts path over values in `duration` seconds (the last value is reached
// after (n - 1) / n of it).
void startPath(frw::math::path<float>& path, std::initializer_list<float> values, float duration, bool loop) {
    // Old values have to go first, since push() adds to those already in the path.
    path.clear();
    for (float value : values) path.push(value);
    path._duration = duration;
    path._loop = loop;
    path.start();
}

// Truncates, so 0.5 gives 127. The value must stay within 0 to 1: 1.1 would give 280, which wraps
// to 24 in eight bits.
uint8_t opacityOf(float value) { return static_cast<uint8_t>(static_cast<int>(value * 255.0f)); }

}  // namespace

// Only empties the members; the objects are made in initialize(), so that finalize() has a
// matching start.
GameOver::GameOver()
    : frw::core::scene("GameOver"),
      _background(nullptr),
      _sprites(nullptr),
      _menu(nullptr),
      _balloon(nullptr),
      _picture(nullptr),
      _plane(nullptr),
      _light(nullptr),
      _zivaz(nullptr),
      _radede(nullptr),
      _state(kStateDelay),
      _exit(nullptr),
      _restart(nullptr) {}

frw::core::scene* GameOver::createit_() { return new GameOver(); }

void GameOver::initialize() {
    *frw::callback::manager::TouchEnd() += this;
    // Button choices arrive through this channel; finalize() has to take the listener out again
    // before the scene goes away.
    frw::message::manager::getInstance()->registerListener(kChannel, this);
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _menu = new frw::res::gui::menu("LAYER BUTTONS");
    _sprites = new frw::res::manager("LAYER BUTTONS", 0, 0, 0, 0);
    _balloon = new TextBaloon(false);

    _picture = addPicture("gameover/Sfondo.jpg", nullptr, _background);
    _plane = addPicture("gameover/gameover_airplane.xml", "gameover_airplane", _sprites);
    _light = addPicture("gameover/Luce.png", nullptr, _sprites);
    _light->priority(static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 10);
    _light->setOpacity(255);
    _zivaz = addPicture("gameover/gameover_zivaz.xml", "gameover_zivaz", _sprites);
    _zivaz->priority(kCharacterPriority);
    // The width is needed for the start position and for both of this figure's paths, so the
    // sprite must exist before the paths are set up.
    const float zivazWidth = _zivaz->size().width;
    _zivaz->position(-zivazWidth, 480.0f);
    _radede = addPicture("gameover/gameover_radede.xml", "gameover_radede", _sprites);
    _radede->priority(kCharacterPriority);
    const float radedeWidth = _radede->size().width;
    // Starts one more width to the left, so this figure follows the first: with widths of 100 and
    // 80 they begin at -100 and -180.
    _radede->position(-zivazWidth - radedeWidth, 480.0f);

    startPath(_lightFade, {1.0f, 0.6f, 1.0f}, 10.0f, true);
    startPath(_planeX, {157.0f, 161.0f, 157.0f}, 10.0f, true);
    // Places the plane at the first value of its path, so it does not jump at the first update.
    _plane->position(157.0f, kPlaneY);
    // Used only as a timer; with two values it finishes after 0.5 s, not 1 s.
    startPath(_startDelay, {1.0f, 0.0f}, 1.0f, false);
    // Takes 30 s, half the duration, to cross: a width of 100 runs from -100 to 420. It does not
    // loop, so the figure stays beyond the right edge.
    startPath(_zivazX, {-zivazWidth, zivazWidth + 320.0f}, 60.0f, false);
    // The bob is measured from the width, as the art was laid out.
    startPath(_zivazY, {550.0f - zivazWidth, 540.0f - zivazWidth, 550.0f - zivazWidth}, 1.5f, true);
    // Has its end value after 32.5 s, so the second figure does not simply copy the pace of the
    // first.
    startPath(_radedeX, {-zivazWidth - radedeWidth, radedeWidth + 320.0f}, 65.0f, false);
    startPath(_radedeY, {600.0f - radedeWidth, 590.0f - radedeWidth, 600.0f - radedeWidth}, 2.0f, true);
    _state = kStateDelay;

    _exit = new ButtonGameOverExit();
    _restart = new ButtonGameOverRestart();
    _exit->position(225.0f, 240.0f);
    _restart->position(105.0f, 240.0f);
    // Both buttons must already exist here. They stay disabled until their fade-in is over, so an
    // unseen button cannot be tapped.
    enableButtons(false);
    _exit->priority(kButtonPriority);
    _restart->priority(kButtonPriority);
    _exit->alpha(0.0f);
    _restart->alpha(0.0f);
    // Filled but not started: the fade waits for the balloon text and then takes 1 s of its 2 s
    // duration.
    _buttonFade.clear();
    _buttonFade.push(0.0f);
    _buttonFade.push(1.0f);
    _buttonFade._duration = 2.0f;
    _menu->push(_exit);
    _menu->push(_restart);

    push(_background, 0);
    push(_sprites, 5);
    push(_menu, 10);
    push(_balloon, 3000);
}

void GameOver::update(float dt) {
    _balloon->update(dt);
    _menu->update(dt);
    // One state per frame. Each case tests the end of the animation that the case before it
    // started.
    switch (_state) {
        case kStateDelay:
            _startDelay.update(dt);
            if (_startDelay._state == frw::math::path<float>::kPathFinished) {
                _state = kStateBaloonAppearing;
                // The overload with a number opens the empty balloon; the one with a text id, used
                // in the next state, fills it once isBaloon() reports it open.
                _balloon->show(1.0f);
                frw::snd::manager::getInstance()->play(kSoundGameOverMusic);
            }
            break;
        case kStateBaloonAppearing:
            if (_balloon->isBaloon()) {
                _balloon->show(kText, engine::Color3B::black());
                _state = kStateText;
            }
            break;
        case kStateText:
            if (_balloon->isText()) {
                _buttonFade.start();
                _state = kStateButtonsAppearing;
            }
            break;
        case kStateButtonsAppearing:
            // The fade is stepped below the switch, so its end is noticed one frame later, when
            // the buttons have already been given their last alpha.
            if (_buttonFade._state == frw::math::path<float>::kPathFinished) {
                _state = kStateWaiting;
                enableButtons(true);
            }
            break;
        case kStateRestart:
            frw::core::director::getInstance()->setNextScene("SceneGame", frw::core::director::kTransitionNone, 1.0f);
            // Moves on at once, so the director is asked for the new scene a single time and not
            // in each remaining frame.
            _state = kStateLeaving;
            break;
        case kStateExit:
            frw::core::director::getInstance()->setNextScene("SceneMenu", frw::core::director::kTransitionNone, 1.0f);
            _state = kStateLeaving;
            break;
        default:
            break;
    }
    // Outside the switch, so the scenery keeps moving while the scene waits or is being left.
    _plane->position(_planeX.update(dt), kPlaneY);
    _light->setOpacity(opacityOf(_lightFade.update(dt)));
    _zivaz->position(_zivazX.update(dt), _zivazY.update(dt));
    _radede->position(_radedeX.update(dt), _radedeY.update(dt));
    // The path is stepped once and its value shared; an update per button would run the fade at
    // double speed.
    const float buttons = _buttonFade.update(dt);
    _exit->alpha(buttons);
    _restart->alpha(buttons);
}

void GameOver::finalize() {
    // Buttons and pictures go before the menu and layers that hold them. update() must not run
    // after this, as it uses these parts unchecked.
    dropPart(_exit);
    dropPart(_restart);
    dropPart(_picture);
    dropPart(_plane);
    dropPart(_light);
    dropPart(_zivaz);
    dropPart(_radede);
    frw::message::manager::getInstance()->unRegisterListener(this);
    *frw::callback::manager::TouchEnd() -= this;
    frw::snd::manager::getInstance()->stop(kSoundGameOverMusic);
    dropPart(_sprites);
    // The check lets finalize() pass when no menu was made, and clearing the pointer keeps a
    // second call from releasing it twice.
    if (_menu) {
        pop(_menu);
        _menu->release();
        _menu = nullptr;
    }
    dropPart(_background);
    dropPart(_balloon);
}

void GameOver::onMessage(unsigned int id, frw::message::parameters*) {
    // Other messages on the channel are ignored and leave the buttons and the state as they are.
    if (id != kMessageExit && id != kMessageRestart) return;
    // Disabling both buttons first keeps a second tap from replacing the choice before the scene
    // has changed.
    enableButtons(false);
    _state = id == kMessageExit ? kStateExit : kStateRestart;
}

// A touch end needs no action of its own here; the choices come in through onMessage().
void GameOver::onCallback(frw::callback::manager*) {}

// Switches both buttons together, so the player can never have just one of them active; neither
// pointer may be null.
void GameOver::enableButtons(bool enabled) {
    if (enabled) {
        _exit->enable();
        _restart->enable();
    } else {
        _exit->disable();
        _restart->disable();
    }
}
