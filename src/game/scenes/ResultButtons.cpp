#include "game/scenes/ResultButtons.h"

#include "frw/res/overlaybase.h"
#include "game/SoundTable.h"

namespace {
constexpr const char* kChannel = "GAMESCENE";
}  // namespace

buttonPostOnFacebook::buttonPostOnFacebook()
    : MessageButton("buttonPostOnFacebook", "changelevel/Pulsante_FB.png", kChannel, 18, kSoundTap) {}

buttonContinue::buttonContinue()
    : MessageButton("buttonContinue", "changelevel/Pulsante_Continua.png", kChannel, 19, kSoundTap) {}

buttonEsci::buttonEsci() : MessageButton("buttonEsci", "game/pause/Pulsante_Esci.png", kChannel, 20, kSoundTap) {
    priority(static_cast<int>(frw::res::overlaybase::kPriorityLow));
}
