/*
 * Runs the main menu: a moving logo and two characters, a main and an options group of buttons
 * that take turns on screen, an exit question and, on some visits, a review request. Menu messages
 * arrive in onMessage, which answers at once or sets _state for update to act on in a later frame;
 * the back key takes the same road. Social callbacks swap the two login buttons. initialize builds
 * it all, but the main buttons and the entrance wait until transitionFinish sets _entered.
 * finalize takes everything down and nulls the class-wide button pointers.
 */
#include "game/scenes/SceneMenu.h"

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/message/manager.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/format.h"
#include "frw/text/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MarkerFile.h"
#include "game/MyDirector.h"
#include "game/SocialPost.h"
#include "game/SoundTable.h"
#include "game/scenes/RequestReview.h"
#include "game/scenes/SceneMenuButtons.h"

#include <cstdint>
#include <initializer_list>
#include <string>

using frw::res::gui::button;

// These pointers are class-wide, so the menu supports one live instance at a time: createButtons
// and createExitQuestion overwrite them, and finalize releases and nulls them.
button* SceneMenu::_buttonSwarmOff = nullptr;
button* SceneMenu::_buttonSwarmOn = nullptr;
button* SceneMenu::_buttonAchievements = nullptr;
button* SceneMenu::_buttonPlay = nullptr;
button* SceneMenu::_buttonFacebook = nullptr;
button* SceneMenu::_buttonSoundOff = nullptr;
button* SceneMenu::_buttonSoundOn = nullptr;
button* SceneMenu::_buttonExit = nullptr;
button* SceneMenu::_buttonMoreGames = nullptr;
button* SceneMenu::_buttonOptions = nullptr;
button* SceneMenu::_buttonIndietro = nullptr;
button* SceneMenu::_buttonMail = nullptr;
button* SceneMenu::_buttonExitYes = nullptr;
button* SceneMenu::_buttonExitNo = nullptr;
frw::res::font* SceneMenu::_exitLabel = nullptr;
frw::res::gui::menuext* SceneMenu::_exitMenu = nullptr;

namespace {

constexpr int kNormal = static_cast<int>(frw::res::overlaybase::kPriorityNormal);
constexpr int kBackgroundLayerPriority = -1000;
constexpr int kMenuPriority = 1000;
constexpr int kExitMenuPriority = 1001;
constexpr float kExitVeil = 0.8f;
constexpr unsigned kPostText = 7002;
constexpr unsigned kExitText = 8000;
// Seconds of silence before the menu tune is played again.
constexpr float kMusicPause = 5.0f;
constexpr float kActionDelay = 1.0f;
constexpr float kCharacterY = -10.0f;
constexpr float kSceneChangeTime = 1.0f;

frw::res::sprite* makeSprite(const char* file, const char* character, int priority) {
    frw::res::sprite* s = frw::res::sprite::create(file, character);
    // An empty sprite in its place keeps the scene whole when a definition cannot be read.
    if (!s) s = frw::res::sprite::create();
    s->priority(priority);
    return s;
}

// Truncates rather than rounds: 0.5 gives 127 and 1.0 gives 255. Alpha must stay within 0 to 1, or
// the value no longer fits the byte.
uint8_t opacity(float alpha) { return static_cast<uint8_t>(static_cast<int>(alpha * 255.0f)); }

bool finished(const frw::math::path<float>& path) { return path._state == frw::math::path<float>::kPathFinished; }

void enableGroup(const std::vector<button*>& group, bool enabled) {
    for (button* b : group) {
        if (enabled)
            b->enable();
        else
            b->disable();
    }
}

// Hides through alpha and leaves visible() alone, because visible() records which button of a
// pair, sound on or off, logged in or out, currently applies. Enabling covers the whole group,
// both buttons of a pair included, which is why callers that show the main group follow with
// showLoginState.
void showGroup(const std::vector<button*>& group, bool& shownFlag, bool shown) {
    for (button* b : group) b->alpha(shown ? 1.0f : 0.0f);
    shownFlag = shown;
    enableGroup(group, shown);
}

void show(button* b, bool shown) {
    b->visible(shown);
    if (shown)
        b->enable();
    else
        b->disable();
}

bool loggedIn() { return frw::platform::SocialSystem_IsConnectedAndLogged(); }

void changeScene(const char* name) {
    frw::core::director::getInstance()->setNextScene(name, frw::core::director::kTransitionFadeBlack, kSceneChangeTime);
}

// Gives the login button now on display, or null when there is none. The null checks cover the
// time before createButtons and after finalize, when the class-wide pointers are empty.
button* visibleLoginButton() {
    if (SceneMenu::_buttonSwarmOff && SceneMenu::_buttonSwarmOff->isVisible()) return SceneMenu::_buttonSwarmOff;
    if (SceneMenu::_buttonSwarmOn && SceneMenu::_buttonSwarmOn->isVisible()) return SceneMenu::_buttonSwarmOn;
    return nullptr;
}

// Has no null check: makeSprite puts an empty sprite in place of one that could not be read, so
// the scene's sprite pointers are set from initialize on.
void releaseSprite(frw::res::sprite*& s) {
    s->pop();
    s->release();
    s = nullptr;
}

// Accepts null because the intro button exists only on some visits.
void releaseButton(button*& b) {
    if (!b) return;
    b->pop();
    b->release();
    b = nullptr;
}

// One list serves both subscribing in initialize and unsubscribing in finalize, so the two cannot
// drift apart. It is built at the first call.
const std::vector<frw::callback::manager*>& socialKinds() {
    static const std::vector<frw::callback::manager*> kinds = {
        frw::callback::manager::SocialConnected(), frw::callback::manager::SocialLogout(),
        frw::callback::manager::SocialLoginStarted(), frw::callback::manager::SocialLoginCancel()};
    return kinds;
}

}  // namespace

SceneMenu::SceneMenu()
    : frw::core::scene("SceneMenu"),
      _logoFirstHalf(nullptr),
      _logoSecondHalf(nullptr),
      _logoName(nullptr),
      _star1(nullptr),
      _star2(nullptr),
      _zivaz(nullptr),
      _rurir(nullptr),
      _background(nullptr),
      _spriteLayer(nullptr),
      _backgroundLayer(nullptr),
      _requestReview(nullptr),
      _state(kStateEntering),
      _star1Angle(0.0f),
      _star2Angle(0.0f),
      _musicCountdown(kMusicPause),
      _actionDelay(0.0f),
      _menu(nullptr),
      _entered(false),
      _mainShown(true),
      _optionsShown(true),
      _introButton(nullptr) {}

frw::core::scene* SceneMenu::createit_() { return new SceneMenu(); }

// The order matters: createAnimations reads sizes of sprites made by createSprites, disableUI
// looks at the buttons, and the groups can be filled only after createButtons has run.
void SceneMenu::initialize() {
    _state = kStateEntering;
    _musicCountdown = kMusicPause;
    _spriteLayer = new frw::res::manager("sprite manager menu", 0, 0, 0, 0);
    _backgroundLayer = new frw::res::manager("background manager menu", 0, 0, 0, 0);
    push(_spriteLayer);
    push(_backgroundLayer, kBackgroundLayerPriority);
    frw::message::manager::getInstance()->registerListener(kMainMenuChannel, this);

    createSprites();
    createAnimations();
    createButtons();

    _menu = new frw::res::gui::menu("menu");
    push(_menu, kMenuPriority);
    frw::snd::manager::getInstance()->play(kSoundMenuMusic);
    _entered = false;
    Achievements::moveInto(this);
    for (frw::callback::manager* kind : socialKinds()) *kind += this;
    disableUI();

    createExitQuestion();

    for (button* b :
         {_buttonSoundOn, _buttonSoundOff, _buttonFacebook, _buttonAchievements, _buttonSwarmOn, _buttonSwarmOff,
          _buttonPlay, _buttonExit, _buttonIndietro, _buttonMoreGames, _buttonOptions, _buttonMail}) {
        _menu->push(b);
    }
    _menu->push(_introButton);
    // Both login buttons belong to the main group and both sound buttons to the options group, so
    // each pair appears and disappears with its page.
    _mainGroup = {_buttonOptions,  _buttonPlay, _buttonSwarmOn,  _buttonSwarmOff,
                  _buttonFacebook, _buttonExit, _buttonMoreGames};
    _optionsGroup = {_buttonAchievements, _buttonSoundOn, _buttonSoundOff, _buttonIndietro, _buttonMail};
    // Without the intro marker there is no such button, and the group loops call their members
    // without a null check.
    if (_introButton) _optionsGroup.push_back(_introButton);

    showGroup(_optionsGroup, _optionsShown, false);
    // The main group stays in view but untouchable until transitionFinish enables it.
    enableGroup(_mainGroup, false);
    showLoginState();
}

// Priorities stack the logo: first half, second half, the two stars, the characters, and the name
// on top. Both characters come from the same definition and differ only in the animation played.
void SceneMenu::createSprites() {
    _logoFirstHalf = makeSprite("menu/menu_logo_tum.xml", "menu_logo_tum", kNormal);
    _logoSecondHalf = makeSprite("menu/menu_logo_bo.xml", "menu_logo_bo", kNormal + 1);
    _logoName = makeSprite("menu/menu_logo_name.xml", "menu_logo_name", kNormal + 4);
    _star1 = makeSprite("menu/menu_logo_stella1.xml", "menu_logo_stella1", kNormal + 2);
    _star2 = makeSprite("menu/menu_logo_stella2.xml", "menu_logo_stella2", kNormal + 2);
    _zivaz = makeSprite("menu/menu_character.xml", "menu_character", kNormal + 3);
    _rurir = makeSprite("menu/menu_character.xml", "menu_character", kNormal + 3);
    _zivaz->playAnimation("zivaz");
    _rurir->playAnimation("rurir");
    _background = makeSprite("menu/menu_background.xml", "menu_background", kNormal);
    _background->position(0.0f, 0.0f);

    for (frw::res::sprite* s : {_logoFirstHalf, _logoSecondHalf, _logoName, _star1, _star2, _zivaz, _rurir}) {
        s->push(_spriteLayer);
    }
    _background->push(_backgroundLayer);
}

// Prepares the curves and the starting places. The bobs start and loop from here on, while update
// starts the entrance and name curves once the transition is over. Each bob ends on the value it
// began with, so the loop has no jump.
void SceneMenu::createAnimations() {
    const float zivazWidth = _zivaz->size().width;
    const float rurirWidth = _rurir->size().width;

    using path = frw::math::path<float>;
    _firstHalfBob = path(4.0f, {215.0f, 221.0f, 215.0f});
    _secondHalfBob = path(8.0f, {220.0f, 228.0f, 220.0f});
    _zivazBob = path(4.0f, {kCharacterY, kCharacterY + 4.0f, kCharacterY});
    _rurirBob = path(8.0f, {kCharacterY, kCharacterY + 5.0f, kCharacterY});
    for (path* bob : {&_firstHalfBob, &_secondHalfBob, &_zivazBob, &_rurirBob}) {
        bob->_loop = true;
        bob->start();
    }
    // Zivaz overshoots and settles back: two segments of their own lengths.
    _zivazEntrance = path(1.0f / 6.0f + 0.2f, {});
    // With a width of 120, x runs from -120 to -10 in a sixth of a second, then back to -20 in 0.2
    // s.
    _zivazEntrance.push(-zivazWidth, 1.0f / 6.0f);
    _zivazEntrance.push(-10.0f, 0.2f);
    _zivazEntrance.push(-20.0f);
    // The mirror image from the right edge: with a width of 100, x goes from 320 to 242 and
    // settles at 252.
    _rurirEntrance = path(0.5f, {320.0f, 342.0f - rurirWidth, 352.0f - rurirWidth});
    _nameSlide = path(0.5f, {-10.0f, 5.0f});
    _nameFade = path(0.5f, {0.0f, 1.0f});

    _logoFirstHalf->position(160.0f, 215.0f);
    _logoSecondHalf->position(160.0f, 220.0f);
    _logoName->position(160.0f, 5.0f);
    // Transparent until the name's fade runs, so it does not show before its entrance.
    _logoName->setOpacity(0);
    _star1->position(162.0f, 215.0f);
    _star2->position(160.0f, 215.0f);
    _zivaz->position(-zivazWidth, kCharacterY);
    _rurir->position(320.0f + rurirWidth, kCharacterY);
}

void SceneMenu::createButtons() {
    _buttonPlay = new buttonPlayGames();
    _buttonOptions = new buttonOptions();
    _buttonSwarmOff = new buttonSwarmOff();
    _buttonSwarmOn = new buttonSwarmOn();
    _buttonFacebook = new buttonFacebook();
    _buttonMoreGames = new buttonMoreGames();
    _buttonExit = new buttonExit();
    _buttonAchievements = new buttonAchievements();
    _buttonMail = new buttonMail();
    _buttonSoundOn = new buttonSoundOn();
    _buttonSoundOff = new buttonSoundOff();
    _buttonIndietro = new buttonIndietro();
    // The marker is written on the first Play, so the replay button is offered only from a later
    // visit on.
    _introButton = marker::exists("/intro") ? new SceneMenuButtonIntro() : nullptr;

    const GameData* data = MyDirector::getGameData();
    // Without game data the sound counts as on. setSound touches both sound buttons, so they have
    // to exist already.
    setSound(!data || data->_soundOn != 0);
    // The logged-out look is the starting point; showLoginState or a social callback swaps the
    // pair.
    _buttonSwarmOn->visible(false);
}

// Builds the question in advance, transparent and disabled, so kMenuExit only has to show it. When
// the font is missing there is no label, and the two buttons still work.
void SceneMenu::createExitQuestion() {
    _buttonExitYes = new buttonExitYes();
    _buttonExitNo = new buttonExitNo();
    _exitLabel = frw::res::font::create("fonts/exit.fnt", frw::res::kFontAlignCenter, 320.0f);
    if (_exitLabel) {
        // The text goes in as an argument and not as the format, so a percent sign in a
        // translation is not taken for a placeholder.
        _exitLabel->text("%s", frw::text::manager::getInstance()->get(kExitText, nullptr).c_str());
        _exitLabel->setColor(engine::Color3B(255, 0, 255));
        _exitLabel->position(160.0f, 100.0f);
    }
    _exitMenu = new frw::res::gui::menuext("MENU EXIT", kExitVeil);
    _exitMenu->push(_buttonExitYes);
    _exitMenu->push(_buttonExitNo);
    _exitMenu->push(_exitLabel);
    _exitMenu->alpha(0.0f);
    _exitMenu->disable();
    push(_exitMenu, kExitMenuPriority);
}

void SceneMenu::transitionStart() { _backgroundLayer->visible(false); }

// Opens the menu for touch and, through _entered, lets update start the entrance. showLoginState
// comes last because enabling the group has also enabled the login button that is not on display.
void SceneMenu::transitionFinish() {
    _entered = true;
    enableGroup(_mainGroup, true);
    showLoginState();
}

// Moves the parts first, then acts on the state. States without a case, such as kStateIdle and
// kStateLeaving, do nothing in the switch.
void SceneMenu::update(float dt) {
    _spriteLayer->update(dt);
    _menu->update(dt);
    _exitMenu->update(dt);
    if (_requestReview) _requestReview->update(dt);
    animate(dt);

    switch (_state) {
        case kStateEntering:
            if (_entered) {
                for (frw::math::path<float>* p : {&_zivazEntrance, &_rurirEntrance, &_nameSlide, &_nameFade}) {
                    p->start();
                }
                // Set before countVisit, which may replace it with kStateReview; the other way
                // round the review state would be lost.
                _state = kStateIdle;
                countVisit();
            }
            break;
        case kStatePlay:
            if (marker::exists("/intro")) {
                changeScene("SceneWorldMap");
            } else {
                // Written before the intro is shown, so the next Play goes straight to the world
                // map even if the intro was not watched to its end.
                marker::create("/intro");
                changeScene("SceneIntro");
            }
            disableUI();
            // Leaves kStatePlay so that the scene change is asked for once and not again on each
            // frame of the fade.
            _state = kStateLeaving;
            break;
        case kStatePanelPending:
        case kStateAchievementsPending:
            // Acts on the first frame that takes the delay below zero: from 1.0 with frames of
            // 0.25 s, the fourth frame reaches exactly 0 and still waits, the fifth opens the
            // panel or the achievements.
            _actionDelay -= dt;
            if (_actionDelay >= 0.0f) break;
            // Each branch gives back what its message had disabled: the login button for the
            // panel, the options group for the achievements.
            if (_state == kStatePanelPending) {
                enableUI();
                frw::platform::SocialSystem_Panel();
            } else {
                enableGroup(_optionsGroup, true);
                frw::platform::SocialSystem_AchievementsShow();
            }
            _state = kStateIdle;
            break;
        default:
            break;
    }
    // Checked after the switch, so a state set in this frame counts. Outside kStateIdle the
    // silence is not counted and the tune is not restarted.
    if (_state == kStateIdle) playMusicAgainWhenOver(dt);
}

// The logo and stars move from the first frame, the characters and the name only once the scene
// has entered. The second star turns four times as fast as the first.
void SceneMenu::animate(float dt) {
    _star1Angle += 10.0f * dt;
    _star2Angle += 40.0f * dt;
    _star1->rotation(_star1Angle);
    _star2->rotation(_star2Angle);
    _logoFirstHalf->position(_logoFirstHalf->position().x, _firstHalfBob.update(dt));
    _logoSecondHalf->position(_logoSecondHalf->position().x, _secondHalfBob.update(dt));
    if (!_entered) return;

    // The entrance changes only x and the bob only y. The bob is first advanced after the entrance
    // has ended, so it begins at kCharacterY, the height at which the character arrived.
    if (!finished(_zivazEntrance))
        _zivaz->position(_zivazEntrance.update(dt), _zivaz->position().y);
    else
        _zivaz->position(_zivaz->position().x, _zivazBob.update(dt));
    if (!finished(_rurirEntrance)) {
        _rurir->position(_rurirEntrance.update(dt), _rurir->position().y);
        // Repeated on each frame of this entrance to make the login button touchable. A review
        // request, created in the frame that starts the entrance, must keep it disabled.
        if (!_requestReview) enableUI();
    } else {
        _rurir->position(_rurir->position().x, _rurirBob.update(dt));
    }
    _logoName->position(_logoName->position().x, _nameSlide.update(dt));
    _logoName->setOpacity(opacity(_nameFade.update(dt)));
}

void SceneMenu::countVisit() {
    if (!RequestReview::countVisit()) return;
    _requestReview = new RequestReview(this);
    _state = kStateReview;
    // The request takes the taps between its buttons, not the menu behind it.
    enableGroup(_mainGroup, false);
}

// Does nothing without a request, so finalize can call it unconditionally. The main group becomes
// touchable again only if it is the page being shown. Since this uses the groups and the login
// buttons, it has to run before they are cleared and released.
void SceneMenu::closeReview() {
    if (!_requestReview) return;
    delete _requestReview;
    _requestReview = nullptr;
    enableGroup(_mainGroup, _mainShown);
    showLoginState();
}

// Picks the answer of whatever lies in front: the review request, the exit question, the options
// page, then the main page. The two pages also need their button enabled, so the key does nothing
// while the transition or a pending action has them disabled. The answer goes through onMessage,
// exactly as a tap would.
bool SceneMenu::back() {
    unsigned answer;
    if (_requestReview) {
        answer = kMenuReviewNo;
    } else if (_exitMenu->isShow()) {
        answer = kMenuExitNo;
    } else if (_optionsShown && _buttonIndietro->_enabled) {
        answer = kMenuBack;
    } else if (_mainShown && _buttonExit->_enabled) {
        answer = kMenuExit;
    } else {
        return false;
    }
    onMessage(answer, nullptr);
    return true;
}

// The countdown runs only while the tune is silent and is refilled at each restart. From 5 s with
// frames of 0.5 s, the tenth silent frame reaches 0 and the eleventh plays.
void SceneMenu::playMusicAgainWhenOver(float dt) {
    frw::snd::manager* sound = frw::snd::manager::getInstance();
    if (sound->isPlay(kSoundMenuMusic)) return;
    _musicCountdown -= dt;
    if (_musicCountdown < 0.0f) {
        _musicCountdown = kMusicPause;
        sound->play(kSoundMenuMusic);
    }
}

// showLoginState must follow showGroup, which enables both login buttons.
void SceneMenu::showMain() {
    showGroup(_optionsGroup, _optionsShown, false);
    showGroup(_mainGroup, _mainShown, true);
    showLoginState();
}

void SceneMenu::showOptions() {
    showGroup(_optionsGroup, _optionsShown, true);
    showGroup(_mainGroup, _mainShown, false);
}

// Handles only the logged-in case: when nobody is logged in the buttons stay as they are, and the
// switch back after a logout is made in onCallback.
void SceneMenu::showLoginState() {
    if (!loggedIn()) return;
    show(_buttonSwarmOff, false);
    show(_buttonSwarmOn, true);
}

// Switches the sound off through the master volume; no sound is stopped, so switching on needs no
// replay. It does not save the choice, which onMessage does.
void SceneMenu::setSound(bool on) {
    _buttonSoundOn->visible(on);
    _buttonSoundOff->visible(!on);
    frw::snd::manager::getInstance()->masterVolume(on ? 1.0f : 0.0f);
}

// Text 7002 serves as a format with the device name as its one argument.
void SceneMenu::postMenuText() {
    const std::string format = frw::text::manager::getInstance()->get(kPostText, nullptr);
    ::postToSocialNetwork(frw::text::checkedFormat(format.c_str(), {frw::platform::OS_GetDeviceName()}));
}

void SceneMenu::sendMail() {
    const std::string body =
        std::string("Please check out this great game!\n") + frw::platform::settings::getInstance()->storeLink();
    frw::platform::System_SendMail("Fizzle Crate", body.c_str());
}

// The parameter block is ignored, which is why back() may pass null.
void SceneMenu::onMessage(unsigned int id, frw::message::parameters*) {
    switch (id) {
        case kMenuPlay:
            // Only notes the wish; update checks the marker and changes the scene on its next run.
            disableUI();
            _state = kStatePlay;
            break;
        case kMenuAchievements:
            // Logged in, the overlay opens after the delay, with the options disabled so that no
            // second tap lands meanwhile. Otherwise the tap starts a login, and the achievements
            // need another tap afterwards.
            if (loggedIn()) {
                _state = kStateAchievementsPending;
                _actionDelay = kActionDelay;
                enableGroup(_optionsGroup, false);
            } else {
                frw::platform::SocialSystem_Connect();
            }
            break;
        case kMenuMoreGames:
            frw::platform::SystemChartboost_showMoreGames();
            break;
        case kMenuBack:
            showMain();
            break;
        case kMenuMail:
            sendMail();
            break;
        case kMenuOptions:
            showOptions();
            break;
        case kMenuPost:
            postMenuText();
            break;
        case kMenuSoundOff:
        case kMenuSoundOn:
            // The choice is saved when there is game data, and applied to the volume and the
            // buttons either way.
            if (GameData* data = MyDirector::getGameData()) {
                data->_soundOn = id == kMenuSoundOn ? 1 : 0;
                data->save();
            }
            setSound(id == kMenuSoundOn);
            break;
        case kMenuExitYes:
            frw::core::director::getInstance()->close();
            break;
        case kMenuExitNo:
            // Undoes the disabling done by kMenuExit, then hides the question.
            enableGroup(_mainGroup, true);
            showLoginState();
            _exitMenu->hide();
            break;
        case kMenuReviewYes:
            closeReview();
            RequestReview::markAccepted();
            frw::platform::OpenUrl(frw::platform::settings::getInstance()->storeLink().c_str());
            break;
        case kMenuReviewNo:
            closeReview();
            break;
        case kMenuExit:
            // The main buttons still show behind the question, so they are disabled to keep taps
            // from reaching them.
            enableGroup(_mainGroup, false);
            _exitMenu->show();
            break;
        case kMenuSocialPanel:
            if (loggedIn()) {
                _state = kStatePanelPending;
                _actionDelay = kActionDelay;
                disableUI();
            } else {
                frw::platform::SocialSystem_Connect();
            }
            break;
        case kMenuIntro:
            changeScene("SceneIntroSafe");
            disableUI();
            break;
        default:
            break;
    }
}

// Tells the events apart by comparing pointers with the shared callback managers. The visibility
// is swapped before enableUI, which acts on whichever login button is visible at that moment.
void SceneMenu::onCallback(frw::callback::manager* kind) {
    if (kind == frw::callback::manager::SocialConnected()) {
        _buttonSwarmOff->visible(false);
        _buttonSwarmOn->visible(true);
        enableUI();
    } else if (kind == frw::callback::manager::SocialLogout()) {
        _buttonSwarmOff->visible(true);
        _buttonSwarmOn->visible(false);
        enableUI();
    } else if (kind == frw::callback::manager::SocialLoginStarted()) {
        // Blocks a second login attempt until the login succeeds, is cancelled or a logout is
        // reported.
        disableUI();
    } else if (kind == frw::callback::manager::SocialLoginCancel()) {
        enableUI();
    }
}

// Despite the name it reaches only the visible login button; the rest is enabled through the
// groups.
void SceneMenu::enableUI() {
    if (button* b = visibleLoginButton()) b->enable();
}

void SceneMenu::disableUI() {
    if (button* b = visibleLoginButton()) b->disable();
}

// Stops the tune and cuts the message, callback and achievement ties first, so that no event
// reaches a half-dismantled menu. Then each part is taken out of its parent before it is released.
void SceneMenu::finalize() {
    frw::snd::manager::getInstance()->stop(kSoundMenuMusic);
    for (frw::callback::manager* kind : socialKinds()) *kind -= this;
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->unRegisterListener(this);
    Achievements::leaveScene(this);
    closeReview();

    // The buttons and the label leave the exit menu before it goes, since the scene holds its own
    // references to them and releases those below.
    for (button* b : {_buttonExitYes, _buttonExitNo}) _exitMenu->pop(b);
    _exitMenu->pop(_exitLabel);
    pop(_exitMenu);
    _exitMenu->release();
    _exitMenu = nullptr;
    if (_exitLabel) _exitLabel->release();
    _exitLabel = nullptr;
    releaseButton(_buttonExitYes);
    releaseButton(_buttonExitNo);

    // The groups hold plain pointers, so they are emptied before the buttons behind them are
    // released.
    _mainGroup.clear();
    _optionsGroup.clear();
    // A local copy gives the loop a button pointer to null, while the member is already cleared.
    button* intro = _introButton;
    _introButton = nullptr;
    for (button** b :
         {&_buttonSoundOn, &_buttonSoundOff, &_buttonFacebook, &_buttonAchievements, &_buttonSwarmOn, &_buttonSwarmOff,
          &_buttonPlay, &_buttonExit, &_buttonIndietro, &_buttonMoreGames, &_buttonOptions, &_buttonMail, &intro}) {
        releaseButton(*b);
    }
    pop(_menu);
    _menu->release();
    _menu = nullptr;

    // Passing addresses lets releaseSprite null the members themselves. The sprites leave their
    // layers here, so the layers have to be released after them.
    for (frw::res::sprite** s :
         {&_logoFirstHalf, &_logoSecondHalf, &_logoName, &_star1, &_star2, &_zivaz, &_rurir, &_background}) {
        releaseSprite(*s);
    }
    for (frw::res::manager** layer : {&_spriteLayer, &_backgroundLayer}) {
        pop(*layer);
        (*layer)->release();
        *layer = nullptr;
    }
}
