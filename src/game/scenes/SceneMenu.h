#pragma once

#include "frw/callback/listener.h"
#include "frw/core/scene.h"
#include "frw/math/path.h"
#include "frw/message/listener.h"

#include <cstdint>
#include <vector>

namespace frw {
namespace res {
class font;
class manager;
class sprite;
namespace gui {
class button;
class menu;
class menuext;
}  // namespace gui
}  // namespace res
}  // namespace frw

class RequestReview;
class SceneMenuButtonIntro;

// The title screen: the animated logo with Zivaz and Rurir, the main group of
// buttons (play, options, social-service login, social-network post, more
// games, exit), the options group (achievements, mail, sound switch, intro
// replay, back), the exit question, the menu music (restarted 5 s after it
// ends) and, on every second visit, the request for a store review. Play goes
// to "SceneIntro" the first time, to "SceneWorldMap" afterwards. Listens on
// "MAINMENU" (ids of MainMenuMessage) and to the social service's answers.
class SceneMenu : public frw::core::scene, public frw::callback::listener, public frw::message::listener {
public:
    // What update does; see the scene's description above.
    enum State : int32_t {
        kStateEntering = 0,
        kStateIdle = 1,
        kStatePlay = 2,
        kStateLeaving = 4,
        kStateReview = 5,
        kStatePanelPending = 6,
        kStateAchievementsPending = 7,
    };

    SceneMenu();
    // The registry's create function for "SceneMenu".
    static frw::core::scene* createit_();

    // Builds the sprites, the buttons, the exit question; starts the music.
    void initialize() override;
    // Hides the background while the scene is taken away.
    void transitionStart() override;
    // Enables the main group; from now on the entrance plays.
    void transitionFinish() override;
    void update(float dt) override;
    // Stops the music, leaves the callbacks and the channel, releases everything.
    void finalize() override;

    // The menu's messages (MainMenuMessage).
    void onMessage(unsigned int id, frw::message::parameters* params) override;
    // SocialConnected, SocialLogout, SocialLoginStarted and SocialLoginCancel.
    void onCallback(frw::callback::manager* kind) override;

    // The back key: "no" to the review request or the exit question, out of
    // the options, else the exit question. False when it did nothing.
    bool back();

    // Enable / disable whichever of the two social-login buttons is visible;
    // nothing while no menu exists.
    static void enableUI();
    static void disableUI();

    // Class-wide while a menu exists (set in initialize, null after finalize);
    // each holds one reference, owned by the scene. One menu runs at a time.
    static frw::res::gui::button* _buttonSwarmOff;
    static frw::res::gui::button* _buttonSwarmOn;
    static frw::res::gui::button* _buttonAchievements;
    static frw::res::gui::button* _buttonPlay;
    static frw::res::gui::button* _buttonFacebook;
    static frw::res::gui::button* _buttonSoundOff;
    static frw::res::gui::button* _buttonSoundOn;
    static frw::res::gui::button* _buttonExit;
    static frw::res::gui::button* _buttonMoreGames;
    static frw::res::gui::button* _buttonOptions;
    static frw::res::gui::button* _buttonIndietro;
    static frw::res::gui::button* _buttonMail;
    static frw::res::gui::button* _buttonExitYes;
    static frw::res::gui::button* _buttonExitNo;
    // The exit question's text (text 8000) and its fading menu "MENU EXIT".
    static frw::res::font* _exitLabel;
    static frw::res::gui::menuext* _exitMenu;

    // The logo: two halves, the name, two turning stars.
    frw::res::sprite* _logoFirstHalf;
    frw::res::sprite* _logoSecondHalf;
    frw::res::sprite* _logoName;
    frw::res::sprite* _star1;
    frw::res::sprite* _star2;
    // The two characters, from one definition.
    frw::res::sprite* _zivaz;
    frw::res::sprite* _rurir;
    frw::res::sprite* _background;
    // "sprite manager menu" and "background manager menu" (priority -1000).
    frw::res::manager* _spriteLayer;
    frw::res::manager* _backgroundLayer;
    // The open review request, or null.
    RequestReview* _requestReview;
    int32_t _state;
    // Star angles, degrees.
    float _star1Angle;
    float _star2Angle;
    // Seconds of silence before the menu music starts again.
    float _musicCountdown;
    // Seconds before a pending panel or achievements request goes out.
    float _actionDelay;
    // Vertical bobbing (y) of the logo halves and the characters; they loop.
    frw::math::path<float> _firstHalfBob;
    frw::math::path<float> _secondHalfBob;
    frw::math::path<float> _zivazBob;
    frw::math::path<float> _rurirBob;
    // The name's drop (y) and fade-in (0..1).
    frw::math::path<float> _nameSlide;
    frw::math::path<float> _nameFade;
    // The characters' slide in from the sides (x).
    frw::math::path<float> _zivazEntrance;
    frw::math::path<float> _rurirEntrance;
    // "menu": every button of both groups.
    frw::res::gui::menu* _menu;
    // The entry transition has finished.
    bool _entered;
    // The two groups, in the order their buttons are handled, and whether each is shown.
    std::vector<frw::res::gui::button*> _mainGroup;
    bool _mainShown;
    std::vector<frw::res::gui::button*> _optionsGroup;
    bool _optionsShown;
    // The intro replay, present once the intro has been seen; else null.
    SceneMenuButtonIntro* _introButton;

private:
    void createSprites();
    void createAnimations();
    void createButtons();
    void createExitQuestion();
    void animate(float dt);
    // Once per visit: every second visit opens the review request, until accepted.
    void countVisit();
    void closeReview();
    void playMusicAgainWhenOver(float dt);
    void showMain();
    void showOptions();
    // Swaps the social-login pair to "logged in" when the service says so.
    void showLoginState();
    void setSound(bool on);
    void postMenuText();
    void sendMail();
};
