#pragma once

#include "frw/res/gui/button.h"
#include "game/scenes/MessageButton.h"

// The buttons of the main menu, its exit question and its review request.
// Each knows its picture, its place (layout units), scale and priority; all
// but buttonSwarmOff post one message on the menu's channel. Each is created
// with one reference for the creator.

// The channel SceneMenu listens on.
constexpr const char* kMainMenuChannel = "MAINMENU";

// The messages of the menu's channel.
enum MainMenuMessage : unsigned {
    kMenuPlay = 0,
    kMenuAchievements = 1,
    kMenuMoreGames = 3,
    kMenuBack = 5,
    kMenuMail = 6,
    kMenuOptions = 7,
    kMenuPost = 11,
    kMenuSoundOff = 12,
    kMenuSoundOn = 13,
    kMenuExitYes = 14,
    kMenuExitNo = 15,
    kMenuReviewYes = 16,
    kMenuReviewNo = 17,
    kMenuExit = 18,
    kMenuSocialPanel = 19,
    kMenuIntro = 20,
};

// Play: to the intro the first time, else to the world map.
class buttonPlayGames : public MessageButton {
public:
    buttonPlayGames();
};

// Shows the options group.
class buttonOptions : public MessageButton {
public:
    buttonOptions();
};

// Shown while the player is not logged in to the social gaming service: asks
// the service to log in, with no message.
class buttonSwarmOff : public frw::res::gui::button {
public:
    buttonSwarmOff();
    // The tap sound.
    void sound() override;
    // Asks the platform bridge to connect.
    void onPress() override;
};

// Shown while logged in: opens the service's panel.
class buttonSwarmOn : public MessageButton {
public:
    buttonSwarmOn();
};

// Posts the menu's text to the social network.
class buttonFacebook : public MessageButton {
public:
    buttonFacebook();
};

// Opens the page of more games.
class buttonMoreGames : public MessageButton {
public:
    buttonMoreGames();
};

// Asks whether to quit.
class buttonExit : public MessageButton {
public:
    buttonExit();
};

// Shows the player's achievements (options group).
class buttonAchievements : public MessageButton {
public:
    buttonAchievements();
};

// Recommends the game by mail (options group).
class buttonMail : public MessageButton {
public:
    buttonMail();
};

// Shown while sound is on; switches it off.
class buttonSoundOn : public MessageButton {
public:
    buttonSoundOn();
};

// Shown while sound is off; switches it on.
class buttonSoundOff : public MessageButton {
public:
    buttonSoundOff();
};

// Back from the options group to the main group.
class buttonIndietro : public MessageButton {
public:
    buttonIndietro();
};

// Replays the intro; offered once the intro has been seen.
class SceneMenuButtonIntro : public MessageButton {
public:
    SceneMenuButtonIntro();
};

// The exit question's yes: quits the application.
class buttonExitYes : public MessageButton {
public:
    buttonExitYes();
};

// The exit question's no: closes the question.
class buttonExitNo : public MessageButton {
public:
    buttonExitNo();
};

// The review request's yes: opens the store page, and the request stops.
class RequestReviewButtonYES : public MessageButton {
public:
    RequestReviewButtonYES();
};

// The review request's no: closes it until a later visit.
class RequestReviewButtonNO : public MessageButton {
public:
    RequestReviewButtonNO();
};
