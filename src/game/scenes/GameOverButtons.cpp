/*
 * Binds each game-over button to its picture, its message id on the scene's channel and the back
 * sound; how a tap is handled is inherited from MessageButton.
 */
#include "game/scenes/GameOverButtons.h"

#include "game/SoundTable.h"
#include "game/scenes/GameOver.h"

ButtonGameOverRestart::ButtonGameOverRestart()
    : MessageButton("ButtonGameOverRestart", "gameover/Pulsante_Rigioca.png", GameOver::kChannel,
                    GameOver::kMessageRestart, kSoundBack) {
    alpha(0.0f);
}

ButtonGameOverExit::ButtonGameOverExit()
    : MessageButton("ButtonGameOverExit", "gameover/Pulsante_Esci.png", GameOver::kChannel, GameOver::kMessageExit,
                    kSoundBack) {}
