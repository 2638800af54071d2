/*
 * Configures two map buttons entirely through the MessageButton constructor, giving each its
 * picture, channel, message and sound; each body then sets the same priority so that both draw
 * over the map's sprites.
 */
#include "game/scenes/WorldMapButtons.h"

#include "frw/res/overlaybase.h"
#include "game/SoundTable.h"

namespace {

// Over the map's sprites.
constexpr int kButtonPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 25;

}  // namespace

WorldMapButtonBack::WorldMapButtonBack()
    : MessageButton("mappa/Back.png", "mappa/Back.png", kWorldMapChannel, kWorldMapBack, kSoundBack) {
    priority(kButtonPriority);
}

WorldMapButtonTutorial::WorldMapButtonTutorial()
    : MessageButton("mappa/Tutorial.png", "mappa/Tutorial.png", kWorldMapChannel, kWorldMapTutorial, kSoundTap) {
    priority(kButtonPriority);
}
