/*
 * Ties the result screen's buttons to SceneGame's message ids, posted on the channel shared with
 * the pause buttons.
 */
#include "game/scenes/ResultButtons.h"

#include "frw/res/overlaybase.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneGame.h"

namespace {
constexpr const char* kChannel = "GAMESCENE";
}  // namespace

// Only posts the message; the button itself does no networking.
buttonPostOnFacebook::buttonPostOnFacebook()
    : MessageButton("buttonPostOnFacebook", "changelevel/Pulsante_FB.png", kChannel, SceneGame::kMessagePost,
                    kSoundTap) {}

buttonContinue::buttonContinue()
    : MessageButton("buttonContinue", "changelevel/Pulsante_Continua.png", kChannel, SceneGame::kMessageContinue,
                    kSoundTap) {}

buttonEsci::buttonEsci()
    : MessageButton("buttonEsci", "game/pause/Pulsante_Esci.png", kChannel, SceneGame::kMessageQuit, kSoundTap) {
    // The low priority is what draws this button under the other two.
    priority(static_cast<int>(frw::res::overlaybase::kPriorityLow));
}
