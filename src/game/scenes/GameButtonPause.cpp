/*
 * Sets the pause button's picture, message, sound and place, and puts the advertisement call ahead
 * of the base class's press handling.
 */
#include "game/scenes/GameButtonPause.h"

#include "frw/platform/platform.h"
#include "game/SoundTable.h"

GameButtonPause::GameButtonPause()
    : MessageButton("GameButtonPause", "game/gui/Pausa.png", "GAMESCENE", kMessagePause, kSoundTap) {
    position(160.0f, 20.0f);
}

void GameButtonPause::onPress() {
    frw::platform::SystemChartboost_showInterestitial();
    MessageButton::onPress();
}
