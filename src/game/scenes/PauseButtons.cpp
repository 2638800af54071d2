/*
 * Gives each pause button its picture, its message for the game scene and its fixed place on the
 * screen.
 */
#include "game/scenes/PauseButtons.h"

#include "game/SoundTable.h"

namespace {
constexpr const char* kChannel = "GAMESCENE";
}  // namespace

ButtonPauseIndietro::ButtonPauseIndietro()
    : MessageButton("ButtonPauseIndietro", "game/pause/Pulsante_Declina.png", kChannel, kPauseMessageResume,
                    kSoundTap) {
    position(60.0f, 240.0f);
}

// Only asks: leaving takes a second tap, on ButtonPauseV, which posts message 13.
ButtonPauseExit::ButtonPauseExit()
    : MessageButton("ButtonPauseExit", "game/pause/Pulsante_Esci.png", kChannel, kPauseMessageExit, kSoundTap) {
    position(260.0f, 240.0f);
}

ButtonPauseRigioca::ButtonPauseRigioca()
    : MessageButton("ButtonPauseRigioca", "game/pause/Pulsante_RicominciaLivello.png", kChannel, kPauseMessageRestart,
                    kSoundTap) {
    position(160.0f, 270.0f);
}

// Sits 60 units left of x = 160, with ButtonPauseX 60 units right of it at the same height.
ButtonPauseV::ButtonPauseV()
    : MessageButton("ButtonPauseV", "game/pause/Pulsante_Conferma.png", kChannel, kPauseMessageConfirm, kSoundTap) {
    position(100.0f, 270.0f);
}

// Shares its picture with ButtonPauseIndietro but posts 11 instead of 12.
ButtonPauseX::ButtonPauseX()
    : MessageButton("ButtonPauseX", "game/pause/Pulsante_Declina.png", kChannel, kPauseMessageBack, kSoundTap) {
    position(220.0f, 270.0f);
}
