/*
 * Sets up the menu's buttons: the base constructor takes the name, picture, channel, message and
 * sound, and the body then adjusts place, scale and priority. A press is carried out elsewhere, by
 * the listener on kMainMenuChannel, except for buttonSwarmOff, which calls the platform itself.
 * The two social-login buttons share one position, and so do the two sound buttons, so the scene
 * must show only one of each pair at a time.
 */
#include "game/scenes/SceneMenuButtons.h"

#include "frw/platform/platform.h"
#include "frw/res/overlaybase.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"

namespace {

// Converted to int so that offsets such as +200 or -1 are plain integer sums.
constexpr int kNormal = static_cast<int>(frw::res::overlaybase::kPriorityNormal);
constexpr float kSocialScale = 0.9f;
// The achievements and mail buttons sit side by side, touching at the centre line.
constexpr float kOptionsRowCentre = 160.0f;
constexpr float kOptionsRowY = 344.0f;

}  // namespace

buttonPlayGames::buttonPlayGames()
    : MessageButton("buttonPlayGames", "menu/buttons/Pulsante_Gioca.png", kMainMenuChannel, kMenuPlay, kSoundTap) {
    position(160.0f, 332.0f);
}

buttonOptions::buttonOptions()
    : MessageButton("buttonOptions", "menu/buttons/Pulsante_Options.png", kMainMenuChannel, kMenuOptions, kSoundTap) {
    position(81.0f, 356.0f);
    priority(kNormal + 100);
    scale(0.8f);
}

// Derives from the plain button, not MessageButton, so it has no channel or message and supplies
// its own sound() and onPress().
buttonSwarmOff::buttonSwarmOff()
    : frw::res::gui::button("buttonSwarmOff", "menu/buttons/android/SwarmOFF.png", nullptr) {
    position(260.0f, 328.0f);
    scale(kSocialScale);
}

void buttonSwarmOff::sound() { frw::snd::manager::getInstance()->play(kSoundTap); }

// Only starts the login. The outcome reaches SceneMenu later as a social callback, so nothing is
// swapped here.
void buttonSwarmOff::onPress() { frw::platform::SocialSystem_Connect(); }

buttonSwarmOn::buttonSwarmOn()
    : MessageButton("buttonSwarmOn", "menu/buttons/android/SwarmON.png", kMainMenuChannel, kMenuSocialPanel,
                    kSoundTap) {
    // Same place and scale as buttonSwarmOff, so the swap looks like one button changing its
    // picture.
    position(260.0f, 328.0f);
    scale(kSocialScale);
}

buttonFacebook::buttonFacebook()
    : MessageButton("buttonFacebook", "menu/buttons/Pulsante_VantatiFB.png", kMainMenuChannel, kMenuPost, kSoundTap) {
    position(200.0f, 400.0f);
}

buttonMoreGames::buttonMoreGames()
    : MessageButton("buttonMoreGames", "menu/buttons/Pulsante_AltriGiochi.png", kMainMenuChannel, kMenuMoreGames,
                    kSoundTap) {
    position(145.0f, 410.0f);
    priority(kNormal);
}

buttonExit::buttonExit()
    : MessageButton("buttonExit", "game/pause/Pulsante_Esci.png", kMainMenuChannel, kMenuExit, kSoundTap) {
    position(40.0f, 400.0f);
    // The two factors multiply to 0.48, a little under half the picture's size.
    scale(0.6f * 0.8f);
    priority(kNormal + 200);
}

buttonAchievements::buttonAchievements()
    : MessageButton("buttonAchievements", "menu/buttons/Pulsante_Achiev.png", kMainMenuChannel, kMenuAchievements,
                    kSoundTap) {
    // Half a width left of the centre line, while buttonMail goes half a width right: pictures 100
    // wide would sit at 110 and 210 and meet at 160. size() is read here, so the base constructor
    // must already have the picture.
    position(kOptionsRowCentre - size().width / 2.0f, kOptionsRowY);
}

buttonMail::buttonMail()
    : MessageButton("buttonMail", "menu/buttons/Pulsante_Mail.png", kMainMenuChannel, kMenuMail, kSoundTap) {
    position(kOptionsRowCentre + size().width / 2.0f, kOptionsRowY);
    priority(kNormal - 1);
}

// The name and picture give the present state, the message the change wanted: the ON button sends
// kMenuSoundOff, and buttonSoundOff sends kMenuSoundOn.
buttonSoundOn::buttonSoundOn()
    : MessageButton("buttonSoundOn", "menu/buttons/Pulsante_SoundON.png", kMainMenuChannel, kMenuSoundOff, kSoundTap) {
    position(270.0f, 385.0f);
}

buttonSoundOff::buttonSoundOff()
    : MessageButton("buttonSoundOff", "menu/buttons/Pulsante_SoundOFF.png", kMainMenuChannel, kMenuSoundOn, kSoundTap) {
    position(270.0f, 385.0f);
}

buttonIndietro::buttonIndietro()
    : MessageButton("buttonIndietro", "menu/buttons/Pulsante_Indietro.png", kMainMenuChannel, kMenuBack, kSoundTap) {
    position(24.0f, 311.0f);
    priority(kNormal - 1);
}

SceneMenuButtonIntro::SceneMenuButtonIntro()
    : MessageButton("SceneMenuButtonIntro", "menu/buttons/Pulsante_Tutorial.png", kMainMenuChannel, kMenuIntro,
                    kSoundTap) {
    position(60.0f, 385.0f);
    priority(kNormal + 25);
    scale(0.85f);
}

buttonExitYes::buttonExitYes()
    : MessageButton("buttonExitYes", "game/pause/Pulsante_Conferma.png", kMainMenuChannel, kMenuExitYes, kSoundTap) {
    position(100.0f, 270.0f);
}

buttonExitNo::buttonExitNo()
    : MessageButton("buttonExitNo", "game/pause/Pulsante_Declina.png", kMainMenuChannel, kMenuExitNo, kSoundTap) {
    position(220.0f, 270.0f);
}

RequestReviewButtonYES::RequestReviewButtonYES()
    : MessageButton("RequestReviewButtonYES", "game/pause/Pulsante_Conferma.png", kMainMenuChannel, kMenuReviewYes,
                    kSoundTap) {
    // Yes is on the right here and no on the left, the reverse of the exit question, where yes is
    // at x 100 and no at x 220.
    position(240.0f, 350.0f);
}

RequestReviewButtonNO::RequestReviewButtonNO()
    : MessageButton("RequestReviewButtonNO", "game/pause/Pulsante_Declina.png", kMainMenuChannel, kMenuReviewNo,
                    kSoundBack) {
    position(80.0f, 350.0f);
}
